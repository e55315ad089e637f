#include "FirstPaintPlugin.h"

#include "FirstPaintWatcher.h"

#include <QCoreApplication>

QObject* FirstPaintPlugin::create(const QString& strKey, const QString& strSpecification)
{
    Q_UNUSED(strKey)
    Q_UNUSED(strSpecification)
    // Owned by the application, which the plugin factory runs inside of.
    auto* pWatcher = new FirstPaintWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(pWatcher);
    return pWatcher;
}
