/*
 * Reads single values from the registry through HostRegistry and version texts out of files
 * through VersionResource. Of the registry readers only readHostVersion() keeps its answer, in a
 * cache it shares with forgetHostVersion(); the others ask again on every call. The two file
 * readers differ in how they take a name: readFileVersion() resolves it against the program's
 * directory and reads the string table, while readProductVersion() uses it as given and reads the
 * numeric fixed info.
 */
#include "LumHostSettings.h"

#include "HostRegistry.h"
#include "VersionResource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const QString LumHostSettings::kHostKey = QStringLiteral("HKEY_CURRENT_USER\\SoftWare\\Corvane\\Lum");
const QString LumHostSettings::kHostKeyTitle = QStringLiteral("HKEY_CURRENT_USER\\Software\\Corvane\\Lum");
const QString LumHostSettings::kHostKeyUpper = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\Lum");
const QString LumHostSettings::kHostDebugKey = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\Lum\\Debug");
const QString LumHostSettings::kMachineHostKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum");

namespace {

// Static inside the function, so it is built on first use, and returned by reference, so that the
// reader fills and forgetHostVersion() empties the same string.
QString& hostVersionCache()
{
    static QString strCache;
    return strCache;
}

// "000" + digits, last four characters: lower-case hex, four digits.
QString fourHexDigits(quint16 nValue)
{
    // 0x804 becomes "000804" and is cut to "0804"; 0x4b0 becomes "0004b0" and then "04b0". Three
    // zeros are enough because number() yields at least one digit.
    return QString(QStringLiteral("000") + QString::number(nValue, 16)).right(4);
}

QString resolveInProgramDir(const QString& strFile)
{
    if (QDir::isAbsolutePath(strFile))
        return strFile;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString strPath = programDir.filePath(strFile);
    if (QFileInfo::exists(strPath))
        return strPath;
    const QString strProgramPath = programDir.filePath(VersionResource::programFileName(strFile));
    // When neither file exists the plain path goes back, and the caller finds out on reading it.
    return QFileInfo::exists(strProgramPath) ? strProgramPath : strPath;
}

} // namespace

QString LumHostSettings::readHostUserName()
{
    return HostRegistry::readText(kHostKey, QStringLiteral("UserName"));
}

QString LumHostSettings::readHostVersion()
{
    QString& strCache = hostVersionCache();
    if (!strCache.isEmpty())
        return strCache;
    strCache = HostRegistry::readText(kMachineHostKey, QStringLiteral("ChannelVersion"));
    // A ChannelVersion that is present but empty counts as missing too.
    if (strCache.isEmpty())
        strCache = HostRegistry::readText(kHostKey, QStringLiteral("Version"));
    return strCache;
}

void LumHostSettings::forgetHostVersion()
{
    hostVersionCache().clear();
}

int LumHostSettings::readHostEditionTag()
{
    return HostRegistry::readInt(kHostKey, QStringLiteral("tag"));
}

QString LumHostSettings::readHostCoreVersion()
{
    const QString strVersion = HostRegistry::readText(kHostKeyTitle, QStringLiteral("Version"));
    // Never empty: the text becomes a folder level in the path findTraceDll() builds, and an empty
    // one would vanish when doubled separators are collapsed.
    return strVersion.isEmpty() ? QStringLiteral("1") : strVersion;
}

QString LumHostSettings::readHostInstallPath()
{
    return HostRegistry::readText(kHostKeyTitle, QStringLiteral("Path"));
}

QString LumHostSettings::readHostStartPath()
{
    return HostRegistry::readText(kHostKeyUpper, QStringLiteral("StartPath"));
}

bool LumHostSettings::readHostDebugMode()
{
    return HostRegistry::readBool(kHostDebugKey, QStringLiteral("DebugMode"));
}

QString LumHostSettings::readFileVersion(const QString& strFile)
{
    if (strFile.isEmpty())
        return QString();
    const QByteArray block = VersionResource::readBlock(resolveInProgramDir(strFile));
    if (block.isEmpty())
        return QString();
    const QVector<VersionResource::Translation> translations = VersionResource::queryTranslations(block);
    if (translations.isEmpty())
        return QString();
    // The string table is named by language and code page: 0x0804 with 0x04b0 asks for
    // \StringFileInfo\080404b0\FileVersion. Further translations are not tried.
    const VersionResource::Translation& first = translations.first();
    const QString strQuery = QStringLiteral("\\StringFileInfo\\") + fourHexDigits(first.language)
        + fourHexDigits(first.codePage) + QStringLiteral("\\FileVersion");
    QString strVersion;
    if (!VersionResource::queryString(block, strQuery, &strVersion))
        return QString();
    return strVersion;
}

QString LumHostSettings::readProductVersion(const QString& strFile)
{
    // A relative name is taken against the current directory here, unlike in readFileVersion().
    if (!QFileInfo::exists(strFile))
        return QStringLiteral("1.0.0.8");
    VersionResource::FixedInfo info;
    if (!VersionResource::queryFixedInfo(VersionResource::readBlock(strFile), &info))
        return QStringLiteral("0.0.0.0");
    return QStringLiteral("%1.%2.%3.%4")
        .arg(info.productVersionMS >> 16)
        .arg(info.productVersionMS & 0xFFFF)
        .arg(info.productVersionLS >> 16)
        .arg(info.productVersionLS & 0xFFFF);
}
