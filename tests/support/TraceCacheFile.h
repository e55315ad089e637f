#pragma once

#include <QString>
#include <QStringList>

// Reads the usage-trace cache that the Spurwell library writes.
namespace TraceCacheFile {

// The cached events, oldest first, each its seven texts joined by "|"; empty
// when the file is missing or holds no cache.
QStringList rows(const QString& strPath);

} // namespace TraceCacheFile
