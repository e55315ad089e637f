/*
 * Finds a block of version data inside an ELF file and answers queries on it. readBlock() goes
 * from the ELF header to the section header table, from there to the table of section names, and
 * returns the bytes of the section whose name matches. The query functions take that block, check
 * its header again and read their fields through Bytes. They keep no state between calls, so their
 * order does not matter, and an empty block gives false or an empty list.
 */
#include "VersionResource.h"

#include <QFile>
#include <QStringList>

// The version resource of an ELF file is the contents of its section
// ".tessaly.version", written by tessaly_version_resource(). All numbers are
// little-endian:
//   "TESSVER1", u32 file version MS, LS, u32 product version MS, LS,
//   u16 translation count, u16 string count,
//   per translation: u16 language, u16 code page,
//   per string: u16 language, u16 code page, u16 name bytes, u16 value bytes,
//   then name and value in UTF-8.
// Every offset is checked against what was actually read, so any bytes at all
// give either a resource or none.

namespace {

const QByteArray kSectionName = QByteArrayLiteral(".tessaly.version");
const QByteArray kMagic = QByteArrayLiteral("TESSVER1");
const QByteArray kElfMagic = QByteArrayLiteral("\177ELF");
// Eight bytes of magic, four 32-bit numbers and two 16-bit counts: 8 + 16 + 4 = 28.
constexpr qint64 kHeaderSize = 28;
// These three limits bound the memory that sizes stated in a damaged file can claim.
constexpr qint64 kMaxSectionTable = 4 * 1024 * 1024;
constexpr qint64 kMaxNameTable = 1024 * 1024;
constexpr qint64 kMaxResource = 64 * 1024;

// Bounds-checked reads of unsigned fields from a byte array.
class Bytes
{
public:
    Bytes(const QByteArray& data, bool bBigEndian)
        : m_data(data)
        , m_bBigEndian(bBigEndian)
    {
    }

    bool has(qint64 nOffset, qint64 nLength) const
    {
        // The length is compared with the room left instead of being added to the offset, so huge
        // values cannot overflow. With 28 bytes, offset 20 and length 8 pass, length 9 fails.
        return nOffset >= 0 && nLength >= 0 && nOffset <= m_data.size() && nLength <= m_data.size() - nOffset;
    }

    bool read(qint64 nOffset, int nWidth, quint64* pValue) const
    {
        if (!has(nOffset, nWidth))
            return false;
        const auto* p = reinterpret_cast<const uchar*>(m_data.constData() + nOffset);
        quint64 nValue = 0;
        for (int i = 0; i < nWidth; ++i) {
            // The bytes 01 02 give 0x0102 when big-endian and 0x0201 when little-endian.
            const int nShift = 8 * (m_bBigEndian ? nWidth - 1 - i : i);
            nValue |= quint64(p[i]) << nShift;
        }
        *pValue = nValue;
        return true;
    }

    QByteArray mid(qint64 nOffset, qint64 nLength) const
    {
        return has(nOffset, nLength) ? m_data.mid(int(nOffset), int(nLength)) : QByteArray();
    }

private:
    // Only a reference is held, so the array must outlive this object.
    const QByteArray& m_data;
    bool m_bBigEndian;
};

QByteArray readAt(QFile& file, qint64 nOffset, qint64 nLength)
{
    // An empty result stands for failure, so a length of zero is refused too. Checking against the
    // file size comes before the read, which would otherwise allocate for bytes that do not exist.
    if (nOffset < 0 || nLength <= 0 || nOffset > file.size() || nLength > file.size() - nOffset || !file.seek(nOffset))
        return QByteArray();
    QByteArray data = file.read(nLength);
    return data.size() == nLength ? data : QByteArray();
}

// Locates the resource section through the section header table.
QByteArray readResourceSection(QFile& file)
{
    // The 64-bit ELF header takes 64 bytes and the 32-bit one 52, so one read serves both.
    const QByteArray ident = readAt(file, 0, 64);
    if (ident.size() < 52 || !ident.startsWith(kElfMagic))
        return QByteArray();
    // Byte 4 is the ELF class, 1 for 32-bit and 2 for 64-bit; byte 5 is the byte order, where 2
    // means big-endian.
    const bool b64 = ident.at(4) == 2;
    if (!b64 && ident.at(4) != 1)
        return QByteArray();
    const Bytes header(ident, ident.at(5) == 2);
    quint64 nTableOffset = 0, nEntrySize = 0, nCount = 0, nNamesIndex = 0;
    // In order: offset of the section table, size of an entry, number of entries, and index of the
    // section holding the names. Addresses are narrower in the 32-bit header, so the same fields
    // sit earlier there.
    if (!header.read(b64 ? 0x28 : 0x20, b64 ? 8 : 4, &nTableOffset) || !header.read(b64 ? 0x3A : 0x2E, 2, &nEntrySize)
        || !header.read(b64 ? 0x3C : 0x30, 2, &nCount) || !header.read(b64 ? 0x3E : 0x32, 2, &nNamesIndex))
        return QByteArray();
    const qint64 nMinEntry = b64 ? 64 : 40;
    // Entry size and count are 16-bit fields, so their product cannot overflow. Larger entries
    // than the minimum are accepted because section() steps by the stated size. The offset check
    // also keeps the cast to qint64 below from turning negative.
    if (nEntrySize < quint64(nMinEntry) || nCount == 0 || nNamesIndex >= nCount
        || nEntrySize * nCount > quint64(kMaxSectionTable) || nTableOffset > quint64(file.size()))
        return QByteArray();
    const QByteArray table = readAt(file, qint64(nTableOffset), qint64(nEntrySize * nCount));
    if (table.isEmpty())
        return QByteArray();
    const Bytes sections(table, ident.at(5) == 2);
    struct Section
    {
        // Here name is an offset into the name table, not the text.
        quint64 name = 0, type = 0, offset = 0, size = 0;
    };
    auto section = [&](quint64 nIndex, Section* pSection) {
        const qint64 nBase = qint64(nIndex * nEntrySize);
        return sections.read(nBase, 4, &pSection->name) && sections.read(nBase + 4, 4, &pSection->type)
            && sections.read(nBase + (b64 ? 24 : 16), b64 ? 8 : 4, &pSection->offset)
            && sections.read(nBase + (b64 ? 32 : 20), b64 ? 8 : 4, &pSection->size);
    };
    // A section of this type occupies no bytes in the file, so its offset and size cannot be used
    // for reading.
    constexpr quint64 kNoBits = 8;
    Section names;
    if (!section(nNamesIndex, &names) || names.type == kNoBits || names.size > quint64(kMaxNameTable))
        return QByteArray();
    // An offset too large for qint64 turns negative in the cast, and readAt() refuses it.
    const QByteArray nameTable = readAt(file, qint64(names.offset), qint64(names.size));
    for (quint64 i = 0; i < nCount && !nameTable.isEmpty(); ++i) {
        Section candidate;
        if (!section(i, &candidate) || candidate.type == kNoBits || candidate.name >= quint64(nameTable.size()))
            continue;
        const char* pName = nameTable.constData() + candidate.name;
        const qsizetype nRoom = nameTable.size() - qsizetype(candidate.name);
        // The last name in a damaged table may lack its terminator, so the search for it stops at
        // the end of the table.
        if (QByteArray(pName, int(qstrnlen(pName, uint(nRoom)))) == kSectionName) {
            // The first section with the right name decides; if it is too large, no later one is
            // tried.
            if (candidate.size > quint64(kMaxResource))
                return QByteArray();
            return readAt(file, qint64(candidate.offset), qint64(candidate.size));
        }
    }
    return QByteArray();
}

bool hasHeader(const Bytes& bytes, const QByteArray& block)
{
    return bytes.has(0, kHeaderSize) && block.startsWith(kMagic);
}

quint64 field(const Bytes& bytes, qint64 nOffset, int nWidth)
{
    // A read past the end gives 0, which looks like a real value, so callers check the range
    // beforehand.
    quint64 nValue = 0;
    bytes.read(nOffset, nWidth, &nValue);
    return nValue;
}

} // namespace

QByteArray VersionResource::readBlock(const QString& strFile)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray block = readResourceSection(file);
    return block.startsWith(kMagic) ? block : QByteArray();
}

bool VersionResource::queryFixedInfo(const QByteArray& block, FixedInfo* pInfo)
{
    const Bytes bytes(block, false);
    if (!hasHeader(bytes, block))
        return false;
    pInfo->fileVersionMS = quint32(field(bytes, 8, 4));
    pInfo->fileVersionLS = quint32(field(bytes, 12, 4));
    pInfo->productVersionMS = quint32(field(bytes, 16, 4));
    pInfo->productVersionLS = quint32(field(bytes, 20, 4));
    return true;
}

QVector<VersionResource::Translation> VersionResource::queryTranslations(const QByteArray& block)
{
    QVector<Translation> translations;
    const Bytes bytes(block, false);
    if (!hasHeader(bytes, block))
        return translations;
    const qint64 nCount = qint64(field(bytes, 24, 2));
    // The whole list must fit before anything is read: two translations need 28 + 8 = 36 bytes. A
    // cut-off list gives no translations, not a part of them.
    if (!bytes.has(kHeaderSize, nCount * 4))
        return translations;
    for (qint64 i = 0; i < nCount; ++i) {
        const qint64 nOffset = kHeaderSize + i * 4;
        translations.append(Translation { quint16(field(bytes, nOffset, 2)), quint16(field(bytes, nOffset + 2, 2)) });
    }
    return translations;
}

bool VersionResource::queryString(const QByteArray& block, const QString& strSubBlock, QString* pValue)
{
    const Bytes bytes(block, false);
    // \StringFileInfo\040904b0\FileVersion gives three parts, the middle one split into language
    // 0x0409 and code page 0x04b0. Forward slashes work as well.
    const QStringList parts = QString(strSubBlock)
                                  .replace(QLatin1Char('/'), QLatin1Char('\\'))
                                  .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!hasHeader(bytes, block) || parts.size() != 3
        || parts.at(0).compare(QLatin1String("StringFileInfo"), Qt::CaseInsensitive) != 0 || parts.at(1).size() != 8)
        return false;
    bool bLanguageOk = false, bCodePageOk = false;
    const uint nLanguage = parts.at(1).leftRef(4).toUInt(&bLanguageOk, 16);
    const uint nCodePage = parts.at(1).rightRef(4).toUInt(&bCodePageOk, 16);
    if (!bLanguageOk || !bCodePageOk)
        return false;
    const qint64 nTranslations = qint64(field(bytes, 24, 2));
    const qint64 nStrings = qint64(field(bytes, 26, 2));
    // Strings start right behind the translations, at 28 + 4 = 32 with one of them. An offset past
    // the end is caught by the first check in the loop.
    qint64 nOffset = kHeaderSize + nTranslations * 4;
    for (qint64 i = 0; i < nStrings; ++i) {
        if (!bytes.has(nOffset, 8))
            return false;
        const qint64 nNameLength = qint64(field(bytes, nOffset + 4, 2));
        const qint64 nValueLength = qint64(field(bytes, nOffset + 6, 2));
        // A string that overruns the block ends the search, as the start of the next one cannot be
        // known.
        if (!bytes.has(nOffset + 8, nNameLength + nValueLength))
            return false;
        const QString strName = QString::fromUtf8(bytes.mid(nOffset + 8, nNameLength));
        if (field(bytes, nOffset, 2) == nLanguage && field(bytes, nOffset + 2, 2) == nCodePage
            && strName.compare(parts.at(2), Qt::CaseInsensitive) == 0) {
            *pValue = QString::fromUtf8(bytes.mid(nOffset + 8 + nNameLength, nValueLength));
            return true;
        }
        // A name of 11 bytes with a value of 7 moves on by 8 + 11 + 7 = 26.
        nOffset += 8 + nNameLength + nValueLength;
    }
    return false;
}

QString VersionResource::programFileName(const QString& strBaseName)
{
    return strBaseName;
}
