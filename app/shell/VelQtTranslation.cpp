/*
 * Loads Qt's Chinese catalogue and installs it in the application.
 */
#include "VelQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool VelQtTranslation::install(QCoreApplication* pApp)
{
    auto* pTranslator = new QTranslator(pApp);
    // "qt_zh_CN" gathers Qt's modules (qtbase, qtscript, ...) into one catalogue.
    if (!pTranslator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(pTranslator)) {
        // Deleted here because a translator that failed would otherwise stay a child of pApp for
        // as long as pApp lives.
        delete pTranslator;
        return false;
    }
    return true;
}
