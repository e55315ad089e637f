#include "VelQtTranslation.h"
#include "VelSMMainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The menu icons take their "@2x" pictures on high-density screens.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    VelQtTranslation::install(&app);
    VelSMMainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
