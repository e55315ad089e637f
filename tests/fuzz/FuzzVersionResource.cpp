// The version-resource reader on any bytes: as the contents of a program file
// (through the ELF section table) and as a resource block itself.
#include "VersionResource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

// Results are not compared, so only a crash, a hang or a sanitizer's report counts. Translations
// found in the block decide which string paths are asked for.
void queryAll(const QByteArray& block)
{
    VersionResource::FixedInfo info;
    VersionResource::queryFixedInfo(block, &info);
    const QVector<VersionResource::Translation> translations = VersionResource::queryTranslations(block);
    QString strValue;
    for (const VersionResource::Translation& translation : translations) {
        // Four hex digits each, padded with zeros: language 0x0804 with code page 0x04b0 gives
        // 080404b0.
        const QString strBlock = QStringLiteral("%1%2")
                                     .arg(translation.language, 4, 16, QLatin1Char('0'))
                                     .arg(translation.codePage, 4, 16, QLatin1Char('0'));
        for (const char* pszName : { "FileVersion", "ProductVersion", "CompanyName" })
            VersionResource::queryString(block,
                QStringLiteral("\\StringFileInfo\\") + strBlock + QLatin1Char('\\') + QLatin1String(pszName),
                &strValue);
    }
    // Asked for even when the block lists no translations, so the string lookup runs on every
    // input.
    VersionResource::queryString(block, QStringLiteral("\\StringFileInfo\\080404b0\\FileVersion"), &strValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const QByteArray bytes(reinterpret_cast<const char*>(pData), int(nSize));
    queryAll(bytes);

    // The process id keeps fuzzers running side by side from overwriting each other's file; within
    // one process each input replaces the last.
    static const QString strFile
        = QDir::tempPath() + QStringLiteral("/tessaly-fuzz-version-%1.bin").arg(QCoreApplication::applicationPid());
    QFile file(strFile);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        // Closing flushes QFile's buffer; readBlock opens the file by name and would otherwise
        // miss bytes.
        file.close();
        queryAll(VersionResource::readBlock(strFile));
    }
    return 0;
}
