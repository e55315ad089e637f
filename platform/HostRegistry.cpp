/*
 * Each reader makes one value() call and leaves conversion to QVariant, so a missing number looks
 * like a stored 0.
 */
#include "HostRegistry.h"

QString HostRegistry::readText(const QString& strKeyPath, const QString& strName)
{
    return value(strKeyPath, strName).toString();
}

int HostRegistry::readInt(const QString& strKeyPath, const QString& strName)
{
    return value(strKeyPath, strName).toInt();
}

bool HostRegistry::readBool(const QString& strKeyPath, const QString& strName)
{
    return value(strKeyPath, strName).toBool();
}
