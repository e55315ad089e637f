// The quick search's reading of typed text, without widgets: conditions and
// their faults, the tolerant form of designations, the designation index over
// a catalogue shaped like the real one, and the names of a table's columns.
#include "ColumnNames.h"
#include "DesignationIndex.h"
#include "HeaderLabel.h"
#include "SearchText.h"

#include <QTest>

// Checks how typed quick-search text is read and matched, with a small in-memory catalogue and
// hand-written column lists in place of a database or widgets. Typed text is first classed as
// empty, designation, conditions or malformed. Designations are then reduced to a key and ranked
// against the families, while the names in conditions are resolved to columns through identifiers
// and header labels. Most tests take their rows from a _data slot, and the expected match lists
// depend on the order in which catalogue() adds its families. The metatype declarations let QTest
// carry these enums in its data columns, so they must come before the first addColumn or QFETCH
// that uses them.
Q_DECLARE_METATYPE(SearchText::Kind)
Q_DECLARE_METATYPE(SearchText::Comparison)
Q_DECLARE_METATYPE(DesignationIndex::Level)
Q_DECLARE_METATYPE(ColumnNames::Status)

namespace {

struct FamilySpec
{
    int nSubTypeId;
    const char* pName;
    QStringList marksBefore;
    QStringList marksAfter;
    QStringList designations;
};

// Splits at the ASCII blank and drops empty parts, so a list written with it cannot hold an entry
// that contains a blank. The text is decoded as UTF-8 because marks and labels are not ASCII.
QStringList words(const char* pText)
{
    return QString::fromUtf8(pText).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Families in catalogue order, with the drawing marks of data/catalogue.
DesignationIndex catalogue()
{
    // The order here is part of the expected results: matches of equal rank are listed in this
    // order, then by row. It is not the order of the numbers, as the 13xxx tubes stand before the
    // 12xxx pipes. A designation added here can turn up in the lists of find_data, above all for
    // short texts such as "5".
    const FamilySpec specs[] = {
        { 10101, "热轧工字钢", words("I 工"), words("#"), words("10 12 20a 20b 22a") },
        { 10201, "热轧槽钢", words("["), words("#"), words("5 20a 20b") },
        { 10301, "热轧等边角钢", words("L ∠"), {}, words("20×3 50×5 100×10") },
        { 10302, "热轧不等边角钢", words("L ∠"), {}, words("100×63×6") },
        { 11101, "宽翼缘HW", words("H"), {}, words("HW400×400×13×21") },
        { 11103, "窄翼缘HN", words("H"), {}, words("HN400×150×8×13 HN400×200×8×13 HN450×200×9×14") },
        { 13101, "方管", words("口"), {}, words("□100×4") },
        { 13201, "卷边C型钢", {}, {}, words("C100×50×15×2.5 C200×70×20×2.5") },
        { 13202, "卷边Z型钢", {}, {}, words("Z100×40×20×2.0") },
        { 12101, "无缝钢管", words("D"), {}, words("Φ32×2.5 Φ203×6 Φ219×8") },
        { 12401, "热轧圆钢", {}, {}, words("Φ20 Φ200") },
        { 12403, "热轧扁钢", words("-"), {}, words("10×3 50×5") },
        { 12502, "带肋钢筋", {}, {}, words("Φ20") },
    };
    DesignationIndex index;
    for (const FamilySpec& spec : specs) {
        DesignationIndex::Family family;
        // Integer division drops the last two digits: 10101 and 10201 give the sections 101 and
        // 102, while 10301 and 10302 share 103.
        family.nSectionId = spec.nSubTypeId / 100;
        family.nSubTypeId = spec.nSubTypeId;
        family.strName = QString::fromUtf8(spec.pName);
        family.marksBefore = spec.marksBefore;
        family.marksAfter = spec.marksAfter;
        family.designations = spec.designations;
        index.addFamily(family);
    }
    return index;
}

// Turns matches into readable "designation · family" texts, so that a failed comparison shows what
// was found. The family name is needed because 20a, 50×5 and Φ20 each occur in two families. The
// level is not part of the text; only the order reflects it.
QStringList found(const DesignationIndex& index, const QVector<DesignationIndex::Match>& matches)
{
    QStringList texts;
    for (const DesignationIndex::Match& match : matches)
        texts.append(index.family(match.nFamily).designations.at(match.nRow) + QStringLiteral(" · ")
            + index.family(match.nFamily).strName);
    return texts;
}

// The I-beam table's identifiers and labels as the catalogue heads them.
const QStringList kBeamIdentifiers = words("DESIG h b d t r r1 A G SURF SURFT Ix Iy gx gy Wx Wy Wpx Wpy");
// Paired with kBeamIdentifiers by position, 19 entries each, so a column must be added to or
// removed from both. The pairs differ on purpose in places: the identifiers gx and gy carry the
// labels ix and iy, and two columns share one Chinese name with different units.
const QStringList kBeamLabels = words("型号 h(mm) b(mm) d(mm) t(mm) r(mm) r1(mm) 截面面积(cm²) 理论重量(kg/m) "
                                      "外表面积(m²/m) 外表面积(m²/t) Ix(cm⁴) Iy(cm⁴) ix(cm) iy(cm) Wx(cm³) Wy(cm³) "
                                      "Wpx(cm³)计算 Wpy(cm³)计算");

ColumnNames beamColumns()
{
    // All columns are flagged as numeric, even the designation in column 0. That DESIG still
    // resolves to Unknown therefore does not come from its flag.
    return ColumnNames(kBeamIdentifiers, kBeamLabels, QVector<bool>(kBeamLabels.size(), true));
}

} // namespace

// QTest runs the private slots in the order of their declaration and calls a slot once per row of
// the slot with the same name plus _data. The two names must stay in step; a test without such a
// slot runs once.
class TestSearchText : public QObject
{
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void comparisons_data();
    void comparisons();
    void designationKey_data();
    void designationKey();
    void find_data();
    void find();
    void findKeepsTheLimitAndLeavesOut();
    void openTable_data();
    void openTable();
    void headerLabel_data();
    void headerLabel();
    void columnNames_data();
    void columnNames();
    void otherTables();
};

void TestSearchText::reading_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<SearchText::Kind>("kind");
    QTest::addColumn<QString>("strRead"); // the conditions, or the malformed part
    using K = SearchText::Kind;

    QTest::newRow("nothing") << QStringLiteral("   ") << K::Empty << QString();
    // Without a comparison sign the text is taken as a designation, and the third column stays
    // empty because there are no conditions to report.
    QTest::newRow("designation") << QStringLiteral(" HN400×200 ") << K::Designation << QString();
    QTest::newRow("designation with x and blanks") << QStringLiteral("hn 400 x 200") << K::Designation << QString();
    QTest::newRow(">=") << QStringLiteral("Wx>=800") << K::Conditions << QStringLiteral("Wx>=800");
    QTest::newRow("> and <=, blank between")
        << QStringLiteral("Ix>20000 h<=400") << K::Conditions << QStringLiteral("Ix>20000 h<=400");
    QTest::newRow("< and >") << QStringLiteral("G<50 Wx>300") << K::Conditions << QStringLiteral("G<50 Wx>300");
    // Both spellings of equality are reported as a single =, so d==6.5 reads back as d=6.5.
    QTest::newRow("= and ==") << QStringLiteral("t=8 d==6.5") << K::Conditions << QStringLiteral("t=8 d=6.5");
    QTest::newRow("blanks around the sign")
        << QStringLiteral("Wx >= 800") << K::Conditions << QStringLiteral("Wx>=800");
    QTest::newRow("full-width, as a Chinese input method types")
        << QStringLiteral("Ｗｘ＞＝８００") << K::Conditions << QStringLiteral("Wx>=800");
    QTest::newRow("≥ ≤ and Chinese comma")
        << QStringLiteral("Wx≥800，h≤400") << K::Conditions << QStringLiteral("Wx>=800 h<=400");
    QTest::newRow("semicolon and &") << QStringLiteral("A>10;G<50&r1=3.3") << K::Conditions
                                     << QStringLiteral("A>10 G<50 r1=3.3");
    // The name e0 holds the exponent letter and must still be read as a column. Numbers are
    // reported as typed, not reformatted: .5 does not become 0.5, nor 1e3 become 1000.
    QTest::newRow("sign, point and exponent")
        << QStringLiteral("e0>-1.5 X0<.5 Iw>=1e3") << K::Conditions << QStringLiteral("e0>-1.5 X0<.5 Iw>=1e3");
    QTest::newRow("Chinese column name") << QStringLiteral("理论重量<50") << K::Conditions
                                         << QStringLiteral("理论重量<50");
    QTest::newRow("letter in the number") << QStringLiteral("Wx>=8o0") << K::Malformed << QStringLiteral("Wx>=8o0");
    QTest::newRow("no number") << QStringLiteral("Wx>=") << K::Malformed << QStringLiteral("Wx>=");
    QTest::newRow("no column") << QStringLiteral(">=800") << K::Malformed << QStringLiteral(">=800");
    QTest::newRow("number first") << QStringLiteral("800<=Wx") << K::Malformed << QStringLiteral("800<=Wx");
    // One faulty piece makes the whole text malformed, although Wx>=800 is valid by itself. Only
    // the faulty piece is reported.
    QTest::newRow("no comparison in the second")
        << QStringLiteral("Wx>=800 HN400") << K::Malformed << QStringLiteral("HN400");
    QTest::newRow("unit after the number")
        << QStringLiteral("Wx>=800cm³") << K::Malformed << QStringLiteral("Wx>=800cm³");
    // The spelling is a valid number, but its value exceeds the largest double, about 1.8e308. It
    // has to be refused rather than compared as infinity, for which the condition would hold in
    // any row.
    QTest::newRow("number beyond double") << QStringLiteral("Wx<1e999") << K::Malformed << QStringLiteral("Wx<1e999");
    QTest::newRow("two signs") << QStringLiteral("Wx>>800") << K::Malformed << QStringLiteral("Wx>>800");
    // The reported part is cut to 24 characters: the four of "Wx>=", 19 digits and the ellipsis
    // that marks the cut.
    QTest::newRow("long piece shortened") << QStringLiteral("Wx>=1234567890123456789012345678mm") << K::Malformed
                                          << QStringLiteral("Wx>=1234567890123456789…");
}

void TestSearchText::reading()
{
    QFETCH(QString, strTyped);
    QFETCH(SearchText::Kind, kind);
    QFETCH(QString, strRead);
    const SearchText text(strTyped);
    QCOMPARE(text.kind(), kind);
    // For the kinds Empty and Designation this also checks that conditionsText() is empty, since
    // their rows expect an empty string.
    QCOMPARE(kind == SearchText::Kind::Malformed ? text.malformedPart() : text.conditionsText(), strRead);
    // text() gives back the typing itself without the outer blanks. Full-width characters, commas
    // and == stay as typed there; only conditionsText() shows the normalised form.
    QCOMPARE(text.text(), strTyped.trimmed());
}

void TestSearchText::comparisons_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strTrue"); // cells for which the condition holds
    QTest::addColumn<QString>("strFalse"); // and for which it does not

    QTest::newRow("<") << QStringLiteral("A<10") << QStringLiteral("9.99 -3") << QStringLiteral("10 10.01");
    QTest::newRow("<=") << QStringLiteral("A<=10") << QStringLiteral("10 10.00 9") << QStringLiteral("10.001");
    QTest::newRow(">") << QStringLiteral("A>10") << QStringLiteral("10.01") << QStringLiteral("10 9");
    QTest::newRow(">=") << QStringLiteral("A>=10") << QStringLiteral("10 11") << QStringLiteral("9.999");
    // 80 is among the false cells because it begins with the same digit: a comparison of text
    // prefixes would accept it.
    QTest::newRow("= compares values, not texts")
        << QStringLiteral("A=8") << QStringLiteral("8 8.0 8.00") << QStringLiteral("8.01 80");
}

void TestSearchText::comparisons()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strTrue);
    QFETCH(QString, strFalse);
    const SearchText text(strTyped);
    // Guards the call of first() below, which must not be made on an empty list. A failed QCOMPARE
    // returns from the test function.
    QCOMPARE(text.conditions().size(), 1);
    const SearchText::Condition condition = text.conditions().first();
    for (const QString& strCell : strTrue.split(QLatin1Char(' '))) {
        double dCell = 0;
        // The cells are read with readNumber() too, so a refused cell fails here instead of being
        // compared as the initial 0.
        QVERIFY(SearchText::readNumber(strCell, &dCell));
        QVERIFY2(condition.holds(dCell), qPrintable(strCell));
    }
    for (const QString& strCell : strFalse.split(QLatin1Char(' '))) {
        double dCell = 0;
        QVERIFY(SearchText::readNumber(strCell, &dCell));
        QVERIFY2(!condition.holds(dCell), qPrintable(strCell));
    }
    for (const char* pCell : { "", "-", "inf", "nan", "DN50", "1,5" }) {
        double dCell = 0;
        QVERIFY2(!SearchText::readNumber(QString::fromLatin1(pCell), &dCell), pCell);
    }
}

void TestSearchText::designationKey_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strKey");

    // The key is in lower case, without blanks, and has × for each multiplication sign. The rows
    // below vary one thing or several, and all must arrive at this one text.
    const QString strHn = QStringLiteral("hn400×200×8×13");
    QTest::newRow("as printed") << QStringLiteral("HN400×200×8×13") << strHn;
    QTest::newRow("x") << QStringLiteral("HN400x200x8x13") << strHn;
    QTest::newRow("X") << QStringLiteral("HN400X200X8X13") << strHn;
    QTest::newRow("*") << QStringLiteral("HN400*200*8*13") << strHn;
    QTest::newRow("blanks and lower case") << QStringLiteral(" hn 400 × 200 ×8 ×13") << strHn;
    QTest::newRow("full-width") << QStringLiteral("ＨＮ４００＊２００×８ｘ１３") << strHn;
    QTest::newRow("other multiplication signs") << QStringLiteral("HN400✕200⨯8✖13") << strHn;
    const QString strPipe = QStringLiteral("φ219×8");
    // Six spellings of the diameter sign lead to the one small φ, whether they are Greek letters,
    // Latin letters or the empty-set sign. The typed text also serves as the row's name.
    for (const char* pPipe : { "Φ219×8", "φ219x8", "ϕ219X8", "Ø219*8", "ø219×8", "∅219×8" })
        QTest::newRow(pPipe) << QString::fromUtf8(pPipe) << strPipe;
    // The dash is kept and unified, not dropped, because a leading one is the drawing mark of flat
    // bars.
    for (const char* pFlat : { "-50×5", "－50×5", "—50×5", "–50×5", "−50×5" })
        QTest::newRow(pFlat) << QString::fromUtf8(pFlat) << QStringLiteral("-50×5");
    QTest::newRow("ideographic space") << QStringLiteral("工\u300020a") << QStringLiteral("工20a");
}

void TestSearchText::designationKey()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strKey);
    QCOMPARE(SearchText::designationKey(strTyped), strKey);
    // Keying a key must change nothing. A text that has already been keyed can then be keyed again
    // without finding something else.
    QCOMPARE(SearchText::designationKey(strKey), strKey);
}

void TestSearchText::find_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expected");

    const QString strI20a = QStringLiteral("20a · 热轧工字钢");
    const QString strU20a = QStringLiteral("20a · 热轧槽钢");
    for (const char* pTyped : { "I20a", "i20a", "工20a", "I20a#", "Ｉ２０ａ" })
        QTest::newRow(pTyped) << QString::fromUtf8(pTyped) << QStringList { strI20a };
    // A mark narrows the search to the families that carry it, and # is listed for two of them.
    // The remaining 20a is then an exact designation in both.
    QTest::newRow("20a#: # names I-beams and channels") << QStringLiteral("20a#") << QStringList { strI20a, strU20a };
    QTest::newRow("[20a") << QStringLiteral("[20a") << QStringList { strU20a };
    // The mark is taken off before comparing, which leaves 20 as a prefix of 20a and 20b. Φ20 and
    // Φ200 stay out because their families have no # mark.
    QTest::newRow("20#: both families that # names, by prefix")
        << QStringLiteral("20#")
        << QStringList { strI20a, QStringLiteral("20b · 热轧工字钢"), strU20a, QStringLiteral("20b · 热轧槽钢") };
    QTest::newRow("20a without marks: I-beam and channel exactly")
        << QStringLiteral("20a") << QStringList { strI20a, strU20a };
    const QString strAngle = QStringLiteral("50×5 · 热轧等边角钢");
    const QString strFlat = QStringLiteral("50×5 · 热轧扁钢");
    for (const char* pTyped : { "L50×5", "l50x5", "∠50×5", "∠ 50 * 5" })
        QTest::newRow(pTyped) << QString::fromUtf8(pTyped) << QStringList { strAngle };
    QTest::newRow("-50×5: the flat") << QStringLiteral("-50×5") << QStringList { strFlat };
    QTest::newRow("—50x5: the flat") << QStringLiteral("—50x5") << QStringList { strFlat };
    // Without a mark both families match exactly. With L or the dash in front, as in the rows
    // above, only one of them remains.
    QTest::newRow("50×5: angle and flat") << QStringLiteral("50×5") << QStringList { strAngle, strFlat };
    QTest::newRow("L100×63×6") << QStringLiteral("L100×63×6")
                               << QStringList { QStringLiteral("100×63×6 · 热轧不等边角钢") };
    const QString strPipe = QStringLiteral("Φ219×8 · 无缝钢管");
    for (const char* pTyped : { "Φ219×8", "φ219x8", "D219×8", "d219*8", "219×8", "Ø219×8" })
        QTest::newRow(pTyped) << QString::fromUtf8(pTyped) << QStringList { strPipe };
    for (const char* pTyped : { "□100×4", "口100x4" })
        QTest::newRow(pTyped) << QString::fromUtf8(pTyped) << QStringList { QStringLiteral("□100×4 · 方管") };
    // A designation can be matched by its size, without its leading sign or letter. 100×4 is then
    // the whole of □100×4, but only the beginning of Z100×40×20×2.0, which therefore comes second.
    QTest::newRow("100×4: the tube exactly, a Z by its size") << QStringLiteral(
        "100×4") << QStringList { QStringLiteral("□100×4 · 方管"), QStringLiteral("Z100×40×20×2.0 · 卷边Z型钢") };
    const QString strHn = QStringLiteral("HN400×200×8×13 · 窄翼缘HN");
    for (const char* pTyped : { "HN400×200", "hn400x200", "HN 400 * 200", "H400×200", "400×200" })
        QTest::newRow(pTyped) << QString::fromUtf8(pTyped) << QStringList { strHn };
    QTest::newRow("HN400: two by prefix")
        << QStringLiteral("HN400") << QStringList { QStringLiteral("HN400×150×8×13 · 窄翼缘HN"), strHn };
    // H is a mark of both families, so 400 is compared with the sizes behind HW and HN.
    // HN450×200×9×14 does not begin with 400 and stays out.
    QTest::newRow("H400: the H families that H marks") << QStringLiteral("H400")
                                                       << QStringList { QStringLiteral("HW400×400×13×21 · 宽翼缘HW"),
                                                              QStringLiteral("HN400×150×8×13 · 窄翼缘HN"), strHn };
    // The only mark of the channels here is [, so the C is not taken off and 20a is not found.
    // C200×70×20×2.5 matches with its own letter.
    QTest::newRow("C is the cold-formed C, not a channel")
        << QStringLiteral("C20") << QStringList { QStringLiteral("C200×70×20×2.5 · 卷边C型钢") };
    QTest::newRow("Z is the cold-formed Z")
        << QStringLiteral("z100") << QStringList { QStringLiteral("Z100×40×20×2.0 · 卷边Z型钢") };
    // Rank goes before catalogue order: the pipes are added before the round bars, yet Φ203×6
    // follows both exact Φ20. Among the two prefixes the catalogue order decides again.
    QTest::newRow("Φ20: pipes, round bars and rebars; exact first")
        << QStringLiteral("Φ20")
        << QStringList { QStringLiteral("Φ20 · 热轧圆钢"), QStringLiteral("Φ20 · 带肋钢筋"),
               QStringLiteral("Φ203×6 · 无缝钢管"), QStringLiteral("Φ200 · 热轧圆钢") };
    // The flat's 50×5 stands near the end of the catalogue but comes third, as a prefix match. The
    // five designations after it only contain a 5 further in and keep the catalogue order among
    // themselves.
    QTest::newRow("exact, then prefix, then contained")
        << QStringLiteral("5")
        << QStringList { QStringLiteral("5 · 热轧槽钢"), QStringLiteral("50×5 · 热轧等边角钢"), strFlat,
               QStringLiteral("HN400×150×8×13 · 窄翼缘HN"), QStringLiteral("HN450×200×9×14 · 窄翼缘HN"),
               QStringLiteral("C100×50×15×2.5 · 卷边C型钢"), QStringLiteral("C200×70×20×2.5 · 卷边C型钢"),
               QStringLiteral("Φ32×2.5 · 无缝钢管") };
    // With the mark taken off nothing is left to search for. An empty rest must not count as a
    // prefix, or it would match every I-beam.
    QTest::newRow("a mark alone finds nothing") << QStringLiteral("工") << QStringList();
    QTest::newRow("nothing anywhere") << QStringLiteral("xyz") << QStringList();
    QTest::newRow("empty") << QString() << QStringList();
}

void TestSearchText::find()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expected);
    const DesignationIndex index = catalogue();
    QCOMPARE(found(index, index.find(strTyped, 10)), expected);
}

void TestSearchText::findKeepsTheLimitAndLeavesOut()
{
    const DesignationIndex index = catalogue();
    const QVector<DesignationIndex::Match> all = index.find(QStringLiteral("0"), 100);
    // Makes sure that the limit of 10 below really cuts something off; otherwise the comparison
    // with the first ten would prove nothing.
    QVERIFY(all.size() > 10);
    // The limit must keep the best matches, not the first ones met in the catalogue: the short
    // list equals the beginning of the long one.
    QCOMPARE(found(index, index.find(QStringLiteral("0"), 10)), found(index, all.mid(0, 10)));
    // Relies on the order of the Level values, in which a better match compares as smaller.
    // Reordering the enum would break this.
    for (int i = 1; i < all.size(); ++i)
        QVERIFY(all.at(i - 1).level <= all.at(i).level);
    // The last argument names a sub-type to leave out. Without it 20a gives the I-beam and the
    // channel; with 10101 only the channel is left.
    QCOMPARE(
        found(index, index.find(QStringLiteral("20a"), 10, 10101)), QStringList { QStringLiteral("20a · 热轧槽钢") });
    QCOMPARE(index.find(QStringLiteral("20a"), 0).size(), 0);
}

// Each row tests one designation against the text typed while one table is open. Only the marks
// come from the catalogue; the designation is passed in directly, so forms such as "20 a" or
// Ø219×8 need not be listed there.
void TestSearchText::openTable_data()
{
    QTest::addColumn<int>("nSubTypeId");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strDesignation");
    QTest::addColumn<DesignationIndex::Level>("level");
    using L = DesignationIndex::Level;

    QTest::newRow("I20 in the I-beams") << 10101 << QStringLiteral("I20") << QStringLiteral("20a") << L::Prefix;
    QTest::newRow("#: exact") << 10101 << QStringLiteral("20a#") << QStringLiteral("20a") << L::Exact;
    // The mark belongs to another family, so it is not taken off here, and 20a does not match
    // although its size was typed.
    QTest::newRow("a channel mark in the I-beams")
        << 10101 << QStringLiteral("[20a") << QStringLiteral("20a") << L::None;
    QTest::newRow("contained, as the plain filter did")
        << 10101 << QStringLiteral("0a") << QStringLiteral("20a") << L::Contains;
    QTest::newRow("the plain filter ignores case")
        << 11103 << QStringLiteral("hn4") << QStringLiteral("HN400×150×8×13") << L::Prefix;
    // Exact although the N is missing: after the mark H, the rest 400×150×8×13 is the whole size
    // of the designation.
    QTest::newRow("size of an H-beam") << 11103 << QStringLiteral("H400x150x8x13") << QStringLiteral("HN400×150×8×13")
                                       << L::Exact;
    QTest::newRow("size inside") << 11103 << QStringLiteral("150") << QStringLiteral("HN400×150×8×13") << L::Contains;
    // Designations in key form are searched as they stand, the others keyed first.
    QTest::newRow("as it stands, x typed") << 12403 << QStringLiteral("10x") << QStringLiteral("10×3") << L::Prefix;
    QTest::newRow("longer than the designation")
        << 12403 << QStringLiteral("10×3×5") << QStringLiteral("10×3") << L::None;
    // The first 0 of 100×10 is followed by another 0, not by ×. The search has to go on from the
    // next character, where 0× begins.
    QTest::newRow("found after a false start")
        << 10301 << QStringLiteral("0×") << QStringLiteral("100×10") << L::Contains;
    // Here the match takes up the last three characters, and in the next row it stops one before
    // the end. Together they check the last start position at which the typed text still fits.
    QTest::newRow("at the very end") << 10301 << QStringLiteral("×10") << QStringLiteral("100×10") << L::Contains;
    QTest::newRow("one character short of the end")
        << 10301 << QStringLiteral("×1") << QStringLiteral("100×10") << L::Contains;
    QTest::newRow("flat mark before the size")
        << 12403 << QStringLiteral("-10×3") << QStringLiteral("10×3") << L::Exact;
    QTest::newRow("a blank after characters kept as they are")
        << 10101 << QStringLiteral("20a#") << QStringLiteral("20 a") << L::Exact;
    QTest::newRow("Latin-1 diameter sign keyed")
        << 12101 << QStringLiteral("φ219") << QStringLiteral("Ø219×8") << L::Prefix;
    QTest::newRow("no-break space dropped")
        << 10301 << QStringLiteral("100×10") << QStringLiteral("100×\u00A010") << L::Exact;
    QTest::newRow("table unknown to the index: no marks")
        << 99999 << QStringLiteral("I20") << QStringLiteral("20a") << L::None;
}

void TestSearchText::openTable()
{
    QFETCH(int, nSubTypeId);
    QFETCH(QString, strTyped);
    QFETCH(QString, strDesignation);
    QFETCH(DesignationIndex::Level, level);
    const DesignationIndex index = catalogue();
    const DesignationIndex::Matcher matcher = index.matcher(strTyped, nSubTypeId);
    QCOMPARE(matcher.level(strDesignation), level);
    // The table's filter sees the designation already keyed.
    QCOMPARE(matcher.levelOfKey(QStringView(SearchText::designationKey(strDesignation))), level);
}

// A label is split into a name, a unit in parentheses and a symbol. The name is the label without
// the unit, and the symbol is empty when the name offers none.
void TestSearchText::headerLabel_data()
{
    QTest::addColumn<QString>("strLabel");
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strUnit");
    QTest::addColumn<QString>("strSymbol");

    QTest::newRow("symbol and unit") << QStringLiteral("Ix(cm⁴)") << QStringLiteral("Ix") << QStringLiteral("cm⁴")
                                     << QStringLiteral("Ix");
    // The text on both sides of the unit is joined to form the name, but the symbol is only the
    // leading Wpx.
    QTest::newRow("note after the unit") << QStringLiteral("Wpx(cm³)计算") << QStringLiteral("Wpx计算")
                                         << QStringLiteral("cm³") << QStringLiteral("Wpx");
    QTest::newRow("Chinese name") << QStringLiteral("截面面积(cm²)") << QStringLiteral("截面面积")
                                  << QStringLiteral("cm²") << QString();
    QTest::newRow("symbol after the name")
        << QStringLiteral("外径D(mm)") << QStringLiteral("外径D") << QStringLiteral("mm") << QStringLiteral("D");
    QTest::newRow("no unit") << QStringLiteral("型号") << QStringLiteral("型号") << QString() << QString();
    QTest::newRow("Greek letter") << QStringLiteral("tanα") << QStringLiteral("tanα") << QString()
                                  << QStringLiteral("tanα");
    // The H stands between Chinese characters, so it is part of the name and not a symbol for the
    // column.
    QTest::newRow("letter inside a name")
        << QStringLiteral("对应H型钢") << QStringLiteral("对应H型钢") << QString() << QString();
    QTest::newRow("full-width parentheses")
        << QStringLiteral("r1（mm）") << QStringLiteral("r1") << QStringLiteral("mm") << QStringLiteral("r1");
}

void TestSearchText::headerLabel()
{
    QFETCH(QString, strLabel);
    QFETCH(QString, strName);
    QFETCH(QString, strUnit);
    QFETCH(QString, strSymbol);
    const HeaderLabel label(strLabel);
    QCOMPARE(label.name(), strName);
    QCOMPARE(label.unit(), strUnit);
    QCOMPARE(label.symbol(), strSymbol);
}

void TestSearchText::columnNames_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<ColumnNames::Status>("status");
    QTest::addColumn<QString>("strColumn"); // the identifier found, or the candidates
    using S = ColumnNames::Status;

    QTest::newRow("symbol Wx") << QStringLiteral("Wx") << S::Found << QStringLiteral("Wx");
    QTest::newRow("wx: identifier in another case") << QStringLiteral("wx") << S::Found << QStringLiteral("Wx");
    QTest::newRow("Ix: moment of inertia") << QStringLiteral("Ix") << S::Found << QStringLiteral("Ix");
    // Exact case goes first: ix is the symbol of the column gx and wins over the identifier Ix in
    // another case. IX in the next row fits neither exactly, so both remain as candidates.
    QTest::newRow("ix: radius of gyration") << QStringLiteral("ix") << S::Found << QStringLiteral("gx");
    // The candidates are the names a user can type to tell the columns apart, so the second is the
    // symbol ix and not its identifier gx.
    QTest::newRow("IX: either") << QStringLiteral("IX") << S::Ambiguous << QStringLiteral("Ix, ix");
    QTest::newRow("identifier gx") << QStringLiteral("gx") << S::Found << QStringLiteral("gx");
    QTest::newRow("A by identifier") << QStringLiteral("A") << S::Found << QStringLiteral("A");
    QTest::newRow("g: the mass") << QStringLiteral("g") << S::Found << QStringLiteral("G");
    QTest::newRow("Chinese name") << QStringLiteral("理论重量") << S::Found << QStringLiteral("G");
    // Both labels have the same name and no symbol, so the identifiers serve as candidates here.
    QTest::newRow("one Chinese name for two columns")
        << QStringLiteral("外表面积") << S::Ambiguous << QStringLiteral("SURF, SURFT");
    QTest::newRow("H: h is the only height") << QStringLiteral("H") << S::Found << QStringLiteral("h");
    QTest::newRow("unknown") << QStringLiteral("Wz") << S::Unknown << QString();
    QTest::newRow("the designation is no property") << QStringLiteral("DESIG") << S::Unknown << QString();
}

void TestSearchText::columnNames()
{
    QFETCH(QString, strName);
    QFETCH(ColumnNames::Status, status);
    QFETCH(QString, strColumn);
    const ColumnNames::Resolution resolution = beamColumns().resolve(strName);
    QCOMPARE(resolution.status, status);
    // value() gives an empty string for a column out of range, so a wrong index fails the
    // comparison instead of asserting.
    if (status == ColumnNames::Status::Found)
        QCOMPARE(kBeamIdentifiers.value(resolution.nColumn), strColumn);
    if (status == ColumnNames::Status::Ambiguous)
        QCOMPARE(resolution.candidates.join(QStringLiteral(", ")), strColumn);
}

// H and h, B and b are two columns where a table has both; a column of texts
// is known but no property; the names a user is offered.
void TestSearchText::otherTables()
{
    const QStringList identifiers = words("DESIG BB b d r A G");
    const QStringList labels = words("型号 B(mm) b(mm) d(mm) r(mm) 截面面积(cm²) 理论重量(kg/m)");
    const ColumnNames angles(identifiers, labels, QVector<bool>(labels.size(), true));
    QCOMPARE(angles.resolve(QStringLiteral("B")).nColumn, 1);
    QCOMPARE(angles.resolve(QStringLiteral("b")).nColumn, 2);
    // No label says bb; it is found through the identifier BB in another case, without being
    // confused with b.
    QCOMPARE(angles.resolve(QStringLiteral("bb")).nColumn, 1);
    QCOMPARE(angles.massColumn(), 6);

    const ColumnNames hBeams(words("DESIG HH BB t1"), words("型号 H(mm) B(mm) t1(mm)"), { true, true, true, true });
    // The identifier is HH, so h matches none even when case is ignored, and the symbol H is not
    // accepted for it. In the I-beam table H does find h, because h is an identifier there.
    QCOMPARE(hBeams.resolve(QStringLiteral("h")).status, ColumnNames::Status::Unknown);
    QCOMPARE(hBeams.resolve(QStringLiteral("H")).nColumn, 1);
    // -1 stands for a table without a mass column, so the result must be checked before it is used
    // as an index.
    QCOMPARE(hBeams.massColumn(), -1);

    // The first two columns are flagged as texts. DN is therefore recognised but reported as
    // NotNumeric, which differs from Unknown, and it is missing from the typeable names below.
    const ColumnNames pipes(words("DESIG DN DOUT TWALL G"), words("型号 公称口径 外径D(mm) 壁厚t(mm) 理论重量(kg/m)"),
        { false, false, true, true, true });
    QCOMPARE(pipes.resolve(QStringLiteral("DN")).status, ColumnNames::Status::NotNumeric);
    QCOMPARE(pipes.resolve(QStringLiteral("D")).nColumn, 2);
    QCOMPARE(pipes.resolve(QStringLiteral("dout")).nColumn, 2);
    QCOMPARE(pipes.resolve(QStringLiteral("d")).status, ColumnNames::Status::Unknown);
    // The mass comes before the dimensions although it is the last column, and D and t are offered
    // instead of the identifiers DOUT and TWALL.
    QCOMPARE(pipes.typeableNames(), words("G D t"));
    // The symbols ix and iy replace gx and gy, while A, G, SURF and SURFT keep their identifiers
    // because their labels have no symbol. The dimensions h to r1 come last, although they lead
    // the table.
    QCOMPARE(beamColumns().typeableNames(), words("A G SURF SURFT Ix Iy ix iy Wx Wy Wpx Wpy h b d t r r1"));
}

// This main creates no application object, so the code tested here must not come to need one, as
// widgets would.
QTEST_APPLESS_MAIN(TestSearchText)
#include "tst_searchtext.moc"
