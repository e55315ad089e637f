/*
 * Turns registry text into hive files below the XDG directories and builds the key sections that
 * go into them. The key helpers return empty text for no values, which writeHive takes as "no
 * hive", so their results can be passed straight on.
 */
#include "RegistryFixture.h"

#include <QDir>
#include <QFile>

namespace {

void writeHive(const QString& strConfigDir, const QString& strHive, const QString& strRegText)
{
    const QString strDir = strConfigDir + QStringLiteral("/tessaly/registry");
    const QString strFile = strDir + QLatin1Char('/') + strHive + QStringLiteral(".reg");
    // Removed before the check for empty text, so that a hive from an earlier test does not stay
    // behind.
    QFile::remove(strFile);
    if (strRegText.isEmpty())
        return;
    QDir().mkpath(strDir);
    QFile file(strFile);
    if (file.open(QIODevice::WriteOnly))
        file.write(strRegText.toUtf8());
}

} // namespace

void RegistryFixture::writeUserHive(const QString& strRegText)
{
    // The variable is read at each call and must already point to the test's own directory, as
    // TestEnvironment::prepare arranges.
    writeHive(qEnvironmentVariable("XDG_CONFIG_HOME"), QStringLiteral("HKEY_CURRENT_USER"), strRegText);
}

void RegistryFixture::writeMachineHives(const QString& strRoot, const QStringList& machineRegTexts)
{
    QStringList dirs;
    for (int i = 0; i < machineRegTexts.size(); ++i) {
        const QString strDir = strRoot + QStringLiteral("/xdg-config-dir-") + QString::number(i);
        QDir().mkpath(strDir);
        writeHive(strDir, QStringLiteral("HKEY_LOCAL_MACHINE"), machineRegTexts.at(i));
        dirs.append(strDir);
    }
    // The list keeps the order of the texts, and in XDG_CONFIG_DIRS earlier directories take
    // precedence.
    qputenv("XDG_CONFIG_DIRS", dirs.join(QLatin1Char(':')).toUtf8());
}

QString RegistryFixture::userHostKey(const QString& strValues)
{
    return strValues.isEmpty() ? QString()
                               : QStringLiteral("[HKEY_CURRENT_USER\\Software\\Corvane\\Lum]\n") + strValues;
}

QString RegistryFixture::machineHostKey(const QString& strValues)
{
    return strValues.isEmpty() ? QString()
                               : QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum]\n") + strValues;
}
