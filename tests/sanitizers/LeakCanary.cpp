// A program that leaks in its own code, as a slot called by Qt's event loop:
// the sanitizer build must report it although outside libraries are on the
// call stack and their leaks are suppressed (lsan.supp).
#include <QCoreApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        auto* pLost = new QObject;
        pLost->setObjectName(QStringLiteral("lost"));
        app.quit();
    });
    return app.exec();
}
