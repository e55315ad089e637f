#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

// The keys and values of one hive file in the format of the Windows registry
// editor's .reg files (docs/host-registry.md). Key paths and value names are
// kept case-folded, key paths with single "\" separators.
class RegHive
{
public:
    // Reads any bytes: what is not in the documented format is no key or value.
    static RegHive parse(const QByteArray& data);

    // A key path in the spelling the hive keeps it.
    static QString foldedKeyPath(const QString& strPath);

    bool holdsKey(const QString& strFoldedKey) const;
    // The value as stored (text or integer); invalid when the key or the value is missing.
    QVariant value(const QString& strFoldedKey, const QString& strName) const;

private:
    QHash<QString, QHash<QString, QVariant>> m_keys;
};
