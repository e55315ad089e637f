#include "VelSMMainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VelSMMainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
