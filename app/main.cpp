#include "ProgramCommandLine.h"
#include "ProgramDesktop.h"
#include "VelSMMainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (ProgramCommandLine::answer(argc, argv))
        return 0;
    QApplication app(argc, argv);
    ProgramDesktop::apply();
    VelSMMainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
