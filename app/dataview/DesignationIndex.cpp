/*
 * Matches typed text against designations in the key form that SearchText produces. addFamily
 * works out keys and prefix lengths once, so a search does not repeat that work for each row. find
 * builds a Matcher per family, because the marks to strip differ, and collects rows in groups by
 * Level. Matching rests on Matcher::hit, which tries the whole text and then the size part and
 * keeps the better. The order of the Level enumerators matters: a smaller value is a better match,
 * and it also indexes the groups in find.
 */
#include "DesignationIndex.h"

#include "SearchText.h"

#include <algorithm>

namespace {

using Level = DesignationIndex::Level;

// The first position of needle in haystack, or -1. Keys and typed texts are a few
// characters long, too short for the skip tables and hashes of a general search.
inline int indexIn(QStringView haystack, QStringView needle)
{
    // The last start at which needle still fits: 4 for lengths 7 and 3. A longer needle makes it
    // negative, so the loop does not run and nothing is read past the end.
    const int nLast = int(haystack.size() - needle.size());
    if (needle.isEmpty())
        return 0;
    const QChar* pHay = haystack.data();
    const QChar* pNeedle = needle.data();
    const QChar first = pNeedle[0];
    const size_t nRest = size_t(needle.size() - 1);
    for (int i = 0; i <= nLast; ++i) {
        if (pHay[i] == first && std::equal(pNeedle + 1, pNeedle + 1 + nRest, pHay + i + 1))
            return i;
    }
    return -1;
}

// In HN400 the needle HN400 is Exact, HN4 is Prefix and 400 is Contains at position 2.
Level levelIn(QStringView haystack, const QString& strNeedle, int* pPos)
{
    const int nPos = indexIn(haystack, strNeedle);
    *pPos = nPos;
    if (nPos < 0)
        return Level::None;
    if (nPos > 0)
        return Level::Contains;
    return haystack.size() == strNeedle.size() ? Level::Exact : Level::Prefix;
}

// The marks in key form, longest first, so that of two marks the longer one is dropped.
QStringList markKeys(const QStringList& marks)
{
    QStringList keys;
    for (const QString& strMark : marks) {
        const QString strKey = SearchText::designationKey(strMark);
        if (!strKey.isEmpty())
            keys.append(strKey);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return keys;
}

} // namespace

DesignationIndex::Matcher::Matcher(
    const QString& strTyped, const QStringList& marksBefore, const QStringList& marksAfter)
    : m_strWhole(SearchText::designationKey(strTyped))
{
    QString strSize = m_strWhole;
    for (const QString& strMark : markKeys(marksBefore)) {
        if (strSize.startsWith(strMark)) {
            strSize.remove(0, strMark.size());
            break;
        }
    }
    for (const QString& strMark : markKeys(marksAfter)) {
        if (strSize.endsWith(strMark)) {
            strSize.chop(strMark.size());
            break;
        }
    }
    m_strSize = strSize;
    // The size is what is left of the whole: the same length, the same text.
    m_bSizeIsWhole = m_strSize.size() == m_strWhole.size();
}

DesignationIndex::Level DesignationIndex::Matcher::level(QStringView designation) const
{
    QString strKey;
    SearchText::appendDesignationKey(designation, &strKey);
    return levelOfKey(QStringView(strKey));
}

// The shortcut holds only while no mark was stripped. With mark H, the text H400 has size 400,
// which matches the key HN400 although the whole text is not in it.
DesignationIndex::Level DesignationIndex::Matcher::levelOfKey(QStringView key) const
{
    // Most rows hold nothing of the typed text: those are answered by one scan.
    if (m_bSizeIsWhole && indexIn(key, m_strWhole) < 0)
        return Level::None;
    return hit(key, -1).level;
}

DesignationIndex::Level DesignationIndex::Matcher::levelOfKey(const QString& strKey, int nOwnPrefix) const
{
    return hit(strKey, nOwnPrefix).level;
}

// The outputs are written even when the result is false; the start is then -1 and the length means
// nothing. Positions count in the key, not in the designation as written.
bool DesignationIndex::Matcher::span(const QString& strKey, int nOwnPrefix, int* pStart, int* pLength) const
{
    const Hit found = hit(strKey, nOwnPrefix);
    *pStart = found.nStart;
    *pLength = found.nLength;
    return found.level != Level::None;
}

DesignationIndex::Matcher::Hit DesignationIndex::Matcher::hit(QStringView key, int nOwnPrefix) const
{
    Hit found;
    if (m_strWhole.isEmpty())
        return found;
    int nPos = -1;
    found.level = levelIn(key, m_strWhole, &nPos);
    found.nStart = nPos;
    found.nLength = m_strWhole.size();
    // Exact cannot be bettered. An empty size must stop here, because indexIn finds an empty
    // needle at 0 and every row would match.
    if (found.level == Level::Exact || m_strSize.isEmpty())
        return found;
    // A size that is the whole text is not in a part of a key that lacks the whole.
    if (m_bSizeIsWhole && found.level == Level::None)
        return found;
    if (nOwnPrefix < 0)
        nOwnPrefix = ownPrefixLength(key);
    // The size part is worth a look unless it is the whole key compared again.
    if (nOwnPrefix == 0 && m_bSizeIsWhole)
        return found;
    // Typed 400 against key HN400 is Contains at 2 as a whole, but behind the own prefix of length
    // 2 it is Exact at 0, so the hit becomes Exact with start 2 + 0 and length 3. On equal levels
    // the whole text's hit stays.
    const Level size = levelIn(key.mid(nOwnPrefix), m_strSize, &nPos);
    if (size < found.level) {
        found.level = size;
        found.nStart = nOwnPrefix + nPos;
        found.nLength = m_strSize.size();
    }
    return found;
}

// A key without digits gives 0, so that its whole text counts as size instead of leaving nothing
// to compare.
int DesignationIndex::ownPrefixLength(QStringView key)
{
    int n = 0;
    while (n < key.size() && !key.at(n).isDigit())
        ++n;
    return n == key.size() ? 0 : n;
}

void DesignationIndex::addFamily(const Family& family)
{
    Prepared prepared;
    prepared.family = family;
    // keys and ownPrefixes run parallel to designations: one row number serves all three, so each
    // designation must add to both.
    prepared.keys.reserve(family.designations.size());
    prepared.ownPrefixes.reserve(family.designations.size());
    for (const QString& strDesignation : family.designations) {
        const QString strKey = SearchText::designationKey(strDesignation);
        prepared.keys.append(strKey);
        prepared.ownPrefixes.append(ownPrefixLength(strKey));
    }
    m_families.append(prepared);
}

int DesignationIndex::familyOfSubType(int nSubTypeId) const
{
    // If two families share a sub-type ID, the one added first answers.
    for (int i = 0; i < m_families.size(); ++i) {
        if (m_families.at(i).family.nSubTypeId == nSubTypeId)
            return i;
    }
    return -1;
}

DesignationIndex::Matcher DesignationIndex::matcher(const QString& strTyped, int nSubTypeId) const
{
    const int nFamily = familyOfSubType(nSubTypeId);
    if (nFamily < 0)
        return Matcher(strTyped, QStringList(), QStringList());
    const Family& family = m_families.at(nFamily).family;
    return Matcher(strTyped, family.marksBefore, family.marksAfter);
}

QVector<DesignationIndex::Match> DesignationIndex::find(const QString& strTyped, int nLimit, int nSkipSubTypeId) const
{
    // Indexed by Level: 0 Exact, 1 Prefix, 2 Contains. None would be 3, past the end, so such rows
    // are skipped before a group is chosen.
    QVector<Match> groups[3];
    if (nLimit <= 0)
        return QVector<Match>();
    for (int f = 0; f < m_families.size(); ++f) {
        const Prepared& prepared = m_families.at(f);
        // The test for >= 0 keeps the default -1 from leaving out families whose own sub-type ID
        // is -1.
        if (prepared.family.nSubTypeId == nSkipSubTypeId && nSkipSubTypeId >= 0)
            continue;
        const Matcher matcher(strTyped, prepared.family.marksBefore, prepared.family.marksAfter);
        // Emptiness depends on the typed text alone, not on the marks, so the first family
        // searched settles it for all.
        if (matcher.isEmpty())
            return QVector<Match>();
        for (int r = 0; r < prepared.keys.size(); ++r) {
            const Level level = matcher.levelOfKey(prepared.keys.at(r), prepared.ownPrefixes.at(r));
            if (level == Level::None)
                continue;
            QVector<Match>& group = groups[int(level)];
            // No group can supply more than nLimit results. A full prefix group does not end the
            // search, since a later family may still hold an exact match that goes first.
            if (group.size() < nLimit)
                group.append(Match { f, r, level });
        }
        // Nothing later can come before a full group of exact matches.
        if (groups[0].size() >= nLimit)
            break;
    }
    QVector<Match> matches;
    // With nLimit 5, two exact matches and four prefixes give the two and the first three
    // prefixes, and no contained ones.
    for (const QVector<Match>& group : groups) {
        for (const Match& match : group) {
            if (matches.size() >= nLimit)
                return matches;
            matches.append(match);
        }
    }
    return matches;
}
