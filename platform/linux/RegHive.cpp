/*
 * Turns the text of a .reg file into a nested hash, from key path to value name to value, and
 * answers lookups in it. parse() walks the lines, remembers the key named by the latest bracketed
 * line and hands other lines to parseValueLine(), which uses readQuoted() for names and texts
 * alike. Value names are folded both on storing and on lookup, but lookups take the key path as
 * given, so it has to come from foldedKeyPath().
 */
#include "RegHive.h"

#include <QStringList>
#include <QTextCodec>

namespace {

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

bool isHexDigits(const QString& strDigits)
{
    // Eight digits fill 32 bits exactly, so the conversion in parseValueLine() cannot overflow.
    if (strDigits.isEmpty() || strDigits.size() > 8)
        return false;
    for (const QChar ch : strDigits) {
        if (!(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) && !(ch >= QLatin1Char('a') && ch <= QLatin1Char('f'))
            && !(ch >= QLatin1Char('A') && ch <= QLatin1Char('F')))
            return false;
    }
    return true;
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
        // Only blanks may follow the closing quote; "a" b is rejected as a whole.
        if (nEnd < 0 || !strData.mid(nEnd).trimmed().isEmpty())
            return false;
        *pValue = strText;
        return true;
    }
    const QLatin1String dword("dword:");
    if (strData.startsWith(dword, Qt::CaseInsensitive)) {
        // Hexadecimal digits only: no "0x", sign or blank, which a number conversion would let through.
        const QString strDigits = strData.mid(dword.size());
        // The number is stored as a signed int: 0000000a gives 10, ffffffff gives -1.
        if (!isHexDigits(strDigits))
            return false;
        *pValue = static_cast<int>(strDigits.toUInt(nullptr, 16));
        return true;
    }
    return false;
}

} // namespace

QString RegHive::foldedKeyPath(const QString& strPath)
{
    QString strNormal = strPath;
    strNormal.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return strNormal.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\')).toCaseFolded();
}

RegHive RegHive::parse(const QByteArray& data)
{
    RegHive hive;
    // A byte order mark selects the codec, so UTF-16 files can be read too; without one the bytes
    // count as UTF-8.
    const QString strText = QTextCodec::codecForUtfText(data, QTextCodec::codecForName("UTF-8"))->toUnicode(data);
    QString strKey;
    bool bInKey = false;
    const QStringList lines = strText.split(QLatin1Char('\n'));
    for (const QString& strRawLine : lines) {
        // Trimming also removes the carriage return left by Windows line ends.
        const QString strLine = strRawLine.trimmed();
        if (strLine.isEmpty() || strLine.startsWith(QLatin1Char(';')))
            continue;
        if (strLine.startsWith(QLatin1Char('[')) && strLine.endsWith(QLatin1Char(']'))) {
            strKey = foldedKeyPath(strLine.mid(1, strLine.size() - 2));
            // The bare operator[] creates the entry, so holdsKey() finds a key without values; a
            // repeated key line keeps the values already there.
            hive.m_keys[strKey];
            bInKey = true;
            continue;
        }
        QString strValueName;
        QVariant value;
        // When a name occurs twice in a key, the last line wins.
        if (bInKey && parseValueLine(strLine, &strValueName, &value))
            hive.m_keys[strKey].insert(strValueName.toCaseFolded(), value);
    }
    return hive;
}

bool RegHive::holdsKey(const QString& strFoldedKey) const
{
    return m_keys.contains(strFoldedKey);
}

QVariant RegHive::value(const QString& strFoldedKey, const QString& strName) const
{
    // QHash::value() gives an empty default for a missing key and adds no entry.
    return m_keys.value(strFoldedKey).value(strName.toCaseFolded());
}
