/*
 * Reads a file's version resource through the Win32 version functions. readBlock() loads the
 * resource into a byte array, and the query functions hand that array to VerQueryValueW, which
 * answers with pointers into it. They copy what they need before returning, so results stay valid
 * after the block is gone. An empty block, which readBlock() gives on failure, yields false or an
 * empty list.
 */
#include "VersionResource.h"

#include <windows.h>

QByteArray VersionResource::readBlock(const QString& strFile)
{
    const std::wstring strPath = strFile.toStdWString();
    DWORD nHandle = 0;
    const DWORD nSize = GetFileVersionInfoSizeW(strPath.c_str(), &nHandle);
    if (nSize == 0)
        return QByteArray();
    QByteArray block(static_cast<int>(nSize) + 1, '\0');
    if (!GetFileVersionInfoW(strPath.c_str(), 0, nSize, block.data()))
        return QByteArray();
    return block;
}

bool VersionResource::queryFixedInfo(const QByteArray& block, FixedInfo* pInfo)
{
    void* pData = nullptr;
    UINT nLength = 0;
    if (block.isEmpty() || !VerQueryValueW(block.constData(), L"\\", &pData, &nLength) || !pData
        || nLength < sizeof(VS_FIXEDFILEINFO))
        return false;
    const auto* pFixed = static_cast<const VS_FIXEDFILEINFO*>(pData);
    pInfo->fileVersionMS = pFixed->dwFileVersionMS;
    pInfo->fileVersionLS = pFixed->dwFileVersionLS;
    pInfo->productVersionMS = pFixed->dwProductVersionMS;
    pInfo->productVersionLS = pFixed->dwProductVersionLS;
    return true;
}

QVector<VersionResource::Translation> VersionResource::queryTranslations(const QByteArray& block)
{
    QVector<Translation> translations;
    void* pData = nullptr;
    UINT nLength = 0;
    if (block.isEmpty() || !VerQueryValueW(block.constData(), L"\\VarFileInfo\\Translation", &pData, &nLength)
        || !pData)
        return translations;
    const auto* pWords = static_cast<const WORD*>(pData);
    // The length is in bytes: 8 bytes are four words, so two pairs. A leftover single word is
    // skipped.
    for (UINT i = 0; i + 1 < nLength / sizeof(WORD); i += 2)
        translations.append(Translation { pWords[i], pWords[i + 1] });
    return translations;
}

bool VersionResource::queryString(const QByteArray& block, const QString& strSubBlock, QString* pValue)
{
    void* pData = nullptr;
    UINT nLength = 0;
    const std::wstring strQuery = strSubBlock.toStdWString();
    // For strings the length counts characters, not bytes as in the queries above.
    if (block.isEmpty() || !VerQueryValueW(block.constData(), strQuery.c_str(), &pData, &nLength) || !pData)
        return false;
    // The text ends at its terminator, but never beyond the length Windows gives.
    const QString strValue = QString::fromWCharArray(static_cast<const wchar_t*>(pData), int(nLength));
    const int nEnd = strValue.indexOf(QChar(0));
    *pValue = nEnd < 0 ? strValue : strValue.left(nEnd);
    return true;
}

QString VersionResource::programFileName(const QString& strBaseName)
{
    return strBaseName + QStringLiteral(".exe");
}
