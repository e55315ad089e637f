#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The version resource of a program or library file, read the way Windows
// reads one: the whole block first, then queries by sub-block name. On Windows
// it is the file's VERSIONINFO resource; elsewhere the section that
// tessaly_version_resource() (cmake/TessalyVersionResource.cmake) embeds.
namespace VersionResource {

// The fixed numbers of the resource's root block, each a pair of 16-bit parts
// (MS: first and second, LS: third and fourth).
struct FixedInfo
{
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
};

// One entry of "\VarFileInfo\Translation".
struct Translation
{
    quint16 language = 0;
    quint16 codePage = 0;
};

// The version information block of strFile; empty when the file is missing or
// has no (readable) resource.
QByteArray readBlock(const QString& strFile);

// The root block "\"; false when the block holds no valid fixed information.
bool queryFixedInfo(const QByteArray& block, FixedInfo* pInfo);

// The translation table; empty when the block has none.
QVector<Translation> queryTranslations(const QByteArray& block);

// A string value named by its full sub-block path, for example
// "\StringFileInfo\080404b0\FileVersion"; false when there is none.
bool queryString(const QByteArray& block, const QString& strSubBlock, QString* pValue);

// The file name of a program built from strBaseName ("TessalyMain" here,
// "TessalyMain.exe" on Windows).
QString programFileName(const QString& strBaseName);

} // namespace VersionResource
