/*
 * Answers a command line that needs no window and exits, or else prepares translation, desktop and
 * fonts before building the main window and running the event loop.
 */
#include "ProgramCommandLine.h"
#include "ProgramDesktop.h"
#include "ProgramFonts.h"
#include "TessPlatform.h"
#include "VelQtTranslation.h"
#include "VelSMMainWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    TessPlatform::shareOneAllocatorArena();
    if (ProgramCommandLine::answer(argc, argv))
        return 0;
    // The menu and window icons take their "@2x" pictures on high-density screens.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    VelQtTranslation::install(&app);
    ProgramDesktop::apply();
    ProgramFonts::chooseChineseFallback();
    // Declared after app and so destroyed before it, as widgets require.
    VelSMMainWindow window;
    window.startUp();
    window.show();
    return app.exec();
}
