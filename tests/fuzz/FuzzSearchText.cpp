// The quick search's reading of any text: what it reads as conditions reads
// back the same from its own rendering, the designation form is stable, the
// index answers within its limit in the order of its levels and agrees with
// the single-row matcher, and column names resolve only to property columns.
#include "ColumnNames.h"
#include "DesignationIndex.h"
#include "HeaderLabel.h"
#include "SearchText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Traps instead of using assert, so that a broken rule also stops the run in builds with NDEBUG.
void check(bool bHolds)
{
    if (!bHolds)
        __builtin_trap();
}

// Built on the first call and constant afterwards, so each input meets the same index and a
// finding does not depend on the inputs before it.
const DesignationIndex& catalogue()
{
    static const DesignationIndex index = [] {
        DesignationIndex built;
        const struct
        {
            int nSubTypeId;
            const char* pBefore;
            const char* pAfter;
            const char* pDesignations;
        } families[] = {
            { 10101, "I 工", "#", "10 20a 20b 63c" },
            { 10201, "[", "#", "5 20a 40c" },
            { 10301, "L ∠", "", "20×3 50×5" },
            { 11103, "H", "", "HN400×200×8×13 HN1008×302×21×40" },
            { 12101, "D", "", "Φ219×8 Φ32×2.5" },
            { 12401, "", "", "Φ20 Φ5.5" },
            { 12403, "-", "", "50×5" },
            { 13101, "口", "", "□100×4" },
            { 13201, "", "", "C100×50×15×2.5" },
        };
        for (const auto& spec : families) {
            DesignationIndex::Family family;
            family.nSubTypeId = spec.nSubTypeId;
            // "I 工" gives two marks. Skipping empty parts turns an empty text into no marks at
            // all, where a plain split would give one empty mark.
            family.marksBefore = QString::fromUtf8(spec.pBefore).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            family.marksAfter = QString::fromUtf8(spec.pAfter).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            family.designations = QString::fromUtf8(spec.pDesignations).split(QLatin1Char(' '));
            built.addFamily(family);
        }
        return built;
    }();
    return index;
}

void checkConditions(const SearchText& text)
{
    switch (text.kind()) {
    case SearchText::Kind::Empty:
        check(text.text().isEmpty() && text.conditions().isEmpty());
        return;
    case SearchText::Kind::Designation:
        check(!text.text().isEmpty() && text.conditions().isEmpty());
        return;
    case SearchText::Kind::Malformed:
        // Text that cannot be read must name the offending part, cut to at most 24 characters
        // however long the input is.
        check(text.conditions().isEmpty() && !text.malformedPart().isEmpty() && text.malformedPart().size() <= 24);
        return;
    case SearchText::Kind::Conditions:
        break;
    }
    check(!text.conditions().isEmpty());
    // A typed number too large for a double must not come out as a condition on infinity.
    for (const SearchText::Condition& condition : text.conditions())
        check(!condition.strName.isEmpty() && std::isfinite(condition.dValue));
    // Compares two renderings, not the rendering with the typed text, whose spelling may differ.
    // The first rendering must be read as conditions again and render to itself.
    const SearchText again(text.conditionsText());
    check(again.kind() == SearchText::Kind::Conditions && again.conditionsText() == text.conditionsText());
}

void checkIndex(const QString& strTyped)
{
    const DesignationIndex& index = catalogue();
    const QString strKey = SearchText::designationKey(strTyped);
    // Folding a key a second time must change nothing, so a key can stand wherever typed text is
    // accepted.
    check(SearchText::designationKey(strKey) == strKey);
    // The catalogue has 18 designations: a limit of 1000 leaves room for every row, while 10 can
    // cut the answer. The short answer must then be the beginning of the long one.
    const QVector<DesignationIndex::Match> all = index.find(strTyped, 1000);
    const QVector<DesignationIndex::Match> first = index.find(strTyped, 10);
    check(first.size() <= 10 && first.size() == qMin(10, all.size()));
    for (int i = 0; i < all.size(); ++i) {
        const DesignationIndex::Match& match = all.at(i);
        // Levels may repeat but never fall along the list, so the order of the enum's values is
        // the ranking.
        check(match.level != DesignationIndex::Level::None && (i == 0 || all.at(i - 1).level <= match.level));
        if (i < first.size())
            check(first.at(i).nFamily == match.nFamily && first.at(i).nRow == match.nRow);
        const DesignationIndex::Family& family = index.family(match.nFamily);
        const DesignationIndex::Matcher matcher = index.matcher(strTyped, family.nSubTypeId);
        // The matcher judges the designation as written, without the index, and must reach the
        // level that find gave this row.
        check(matcher.level(family.designations.at(match.nRow)) == match.level);
        // Starts at a value the check below refuses, so a span that reports success without
        // setting its results is caught.
        int nStart = -1;
        int nLength = 0;
        const QString& strDesignationKey = index.key(match.nFamily, match.nRow);
        check(matcher.span(strDesignationKey, index.ownPrefix(match.nFamily, match.nRow), &nStart, &nLength));
        check(nStart >= 0 && nLength > 0 && nStart + nLength <= strDesignationKey.size());
    }
}

void checkColumns(const QString& strText, const SearchText& text)
{
    // The text's own lines as labels: any label must give parts that lie in it.
    const QStringList labels = strText.split(QLatin1Char('\n'));
    for (const QString& strLabel : labels) {
        const HeaderLabel label(strLabel);
        // An empty symbol or unit passes, since every string contains the empty one; a part that
        // was altered or made up does not.
        check(strLabel.contains(label.symbol()) && strLabel.contains(label.unit()));
    }
    QVector<bool> numeric;
    // Columns 2, 5, 8 and so on are marked as not numeric, so names that resolve to them must not
    // be reported as found.
    for (int i = 0; i < labels.size(); ++i)
        numeric.append(i % 3 != 2);
    const ColumnNames names(labels, labels, numeric);
    for (const SearchText::Condition& condition : text.conditions()) {
        const ColumnNames::Resolution resolution = names.resolve(condition.strName);
        // Column 0 is refused although it is marked numeric above: a condition must never resolve
        // to the first column.
        if (resolution.status == ColumnNames::Status::Found)
            check(resolution.nColumn > 0 && resolution.nColumn < labels.size() && numeric.at(resolution.nColumn));
        if (resolution.status == ColumnNames::Status::Ambiguous)
            check(resolution.candidates.size() > 1);
    }
    check(names.typeableNames().size() <= labels.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const QString strText = QString::fromUtf8(reinterpret_cast<const char*>(pData), int(nSize));
    // Parsed once and shared: the conditions found here are also the names that checkColumns looks
    // up among the text's own lines.
    const SearchText text(strText);
    checkConditions(text);
    checkIndex(strText);
    checkColumns(strText, text);
    return 0;
}
