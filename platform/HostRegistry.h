#pragma once

#include <QString>
#include <QVariant>

// Read-only access to the host workbench's registry values. A key is named by
// its full path, beginning with "HKEY_CURRENT_USER\" or "HKEY_LOCAL_MACHINE\";
// key paths and value names are compared without regard to letter case. Every
// call reads the store anew; nothing is ever written.
namespace HostRegistry {

// The value strName of the key strKeyPath as stored (text or integer); an
// invalid QVariant when the key or the value is missing.
QVariant value(const QString& strKeyPath, const QString& strName);

// The value converted as QVariant converts it: "" / 0 / false when missing or
// not convertible.
QString readText(const QString& strKeyPath, const QString& strName);
int readInt(const QString& strKeyPath, const QString& strName);
bool readBool(const QString& strKeyPath, const QString& strName);

} // namespace HostRegistry
