#include "ProgramCommandLine.h"
#include "ProgramDesktop.h"
#include "VelQtTranslation.h"
#include "VelSMMainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (ProgramCommandLine::answer(argc, argv))
        return 0;
    // The menu and window icons take their "@2x" pictures on high-density screens.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    VelQtTranslation::install(&app);
    ProgramDesktop::apply();
    VelSMMainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
