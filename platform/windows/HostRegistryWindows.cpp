/*
 * Reads one value of the Windows registry through QSettings' native format.
 */
#include "HostRegistry.h"

#include <QSettings>

QVariant HostRegistry::value(const QString& strKeyPath, const QString& strName)
{
    const QSettings settings(strKeyPath, QSettings::NativeFormat);
    return settings.value(strName);
}
