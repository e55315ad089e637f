// The floor of start-up: a bare window linked against the same Qt modules as
// the program and its section library, that creates one web page (hidden, as
// the program's side page is at start) and shows itself.
#include <QApplication>
#include <QNetworkAccessManager>
#include <QScriptEngine>
#include <QSqlQueryModel>
#include <QWebView>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // One symbol from each module, so no linker drops a module the program loads
    // (volatile: an array the compiler may drop would leave the linker nothing to keep).
    const QMetaObject* const volatile modules[] = { &QSqlQueryModel::staticMetaObject, &QScriptEngine::staticMetaObject,
        &QNetworkAccessManager::staticMetaObject };
    Q_UNUSED(modules)

    QWidget window;
    window.resize(790, 559);
    auto* pWebView = new QWebView(&window);
    pWebView->page();
    pWebView->hide();
    window.show();
    return app.exec();
}
