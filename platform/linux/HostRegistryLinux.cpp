#include "HostRegistry.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextCodec>

// The registry of a Linux host: one text file per hive in the format of the
// Windows registry editor's .reg files (see docs/host-registry.md).
// HKEY_CURRENT_USER lives in the user's configuration directory, and
// HKEY_LOCAL_MACHINE in the system configuration directories, where the first
// directory whose file holds the key answers for it.

namespace {

const QString kCurrentUser = QStringLiteral("HKEY_CURRENT_USER");
const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

QString hiveFile(const QString& strConfigDir, const QString& strHive)
{
    return strConfigDir + QStringLiteral("/tessaly/registry/") + strHive + QStringLiteral(".reg");
}

QString configHome()
{
    const QString strHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (strHome.isEmpty() || QDir::isRelativePath(strHome))
        return QDir::homePath() + QStringLiteral("/.config");
    return strHome;
}

QStringList configDirs()
{
    QStringList dirs;
    const QStringList entries = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& strEntry : entries) {
        if (QDir::isAbsolutePath(strEntry))
            dirs.append(strEntry);
    }
    if (dirs.isEmpty())
        dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

// Key paths in one spelling: separators "\" (or "/") single, no leading or
// trailing ones, case folded, so that differently written paths compare equal.
QString foldedKeyPath(const QString& strPath)
{
    QString strNormal = strPath;
    strNormal.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return strNormal.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toCaseFolded();
}

// Reads a quoted text starting at the quote at nPos; returns the index after
// the closing quote, or -1 when the text is not closed.
int readQuoted(const QString& strLine, int nPos, QString* pText)
{
    pText->clear();
    for (int i = nPos + 1; i < strLine.size(); ++i) {
        const QChar ch = strLine.at(i);
        if (ch == QLatin1Char('"'))
            return i + 1;
        if (ch == QLatin1Char('\\') && i + 1 < strLine.size())
            pText->append(strLine.at(++i));
        else
            pText->append(ch);
    }
    return -1;
}

// One value line, "Name"="text" or "Name"=dword:0000000a; false for anything else.
bool parseValueLine(const QString& strLine, QString* pName, QVariant* pValue)
{
    int nPos = readQuoted(strLine, 0, pName);
    if (nPos < 0)
        return false;
    while (nPos < strLine.size() && strLine.at(nPos).isSpace())
        ++nPos;
    if (nPos >= strLine.size() || strLine.at(nPos) != QLatin1Char('='))
        return false;
    const QString strData = strLine.mid(nPos + 1).trimmed();
    if (strData.startsWith(QLatin1Char('"'))) {
        QString strText;
        const int nEnd = readQuoted(strData, 0, &strText);
        if (nEnd < 0 || !strData.mid(nEnd).trimmed().isEmpty())
            return false;
        *pValue = strText;
        return true;
    }
    const QLatin1String dword("dword:");
    if (strData.startsWith(dword, Qt::CaseInsensitive)) {
        const QString strDigits = strData.mid(dword.size());
        bool bOk = false;
        const uint nValue = strDigits.toUInt(&bOk, 16);
        if (!bOk || strDigits.isEmpty() || strDigits.size() > 8)
            return false;
        *pValue = static_cast<int>(nValue);
        return true;
    }
    return false;
}

// Looks the value up in one hive file. Returns whether the file holds the key;
// *pValue is set when the key also holds the value (the last line wins).
bool lookUp(const QString& strFile, const QString& strHiveKey, const QString& strName, QVariant* pValue)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    const QString strText = QTextCodec::codecForUtfText(data, QTextCodec::codecForName("UTF-8"))->toUnicode(data);
    const QString strFoldedName = strName.toCaseFolded();
    bool bInKey = false;
    bool bHoldsKey = false;
    const QStringList lines = strText.split(QLatin1Char('\n'));
    for (const QString& strRawLine : lines) {
        const QString strLine = strRawLine.trimmed();
        if (strLine.isEmpty() || strLine.startsWith(QLatin1Char(';')))
            continue;
        if (strLine.startsWith(QLatin1Char('[')) && strLine.endsWith(QLatin1Char(']'))) {
            bInKey = foldedKeyPath(strLine.mid(1, strLine.size() - 2)) == strHiveKey;
            bHoldsKey = bHoldsKey || bInKey;
            continue;
        }
        QString strValueName;
        QVariant value;
        if (bInKey && parseValueLine(strLine, &strValueName, &value) && strValueName.toCaseFolded() == strFoldedName)
            *pValue = value;
    }
    return bHoldsKey;
}

} // namespace

QVariant HostRegistry::value(const QString& strKeyPath, const QString& strName)
{
    const QString strHiveKey = foldedKeyPath(strKeyPath);
    const QString strHive = strHiveKey.section(QLatin1Char('\\'), 0, 0);
    QVariant result;
    if (strHive == kCurrentUser.toCaseFolded()) {
        lookUp(hiveFile(configHome(), kCurrentUser), strHiveKey, strName, &result);
    } else if (strHive == kLocalMachine.toCaseFolded()) {
        const QStringList dirs = configDirs();
        for (const QString& strDir : dirs) {
            if (lookUp(hiveFile(strDir, kLocalMachine), strHiveKey, strName, &result))
                break;
        }
    }
    return result;
}
