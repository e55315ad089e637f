/*
 * Times the searches of a real table view against plain loops over the same data, and checks that
 * both agree. The entry point picks the catalogue table with the most rows and hands it to one run
 * object, which shows the view once, finds its widgets and two property columns to query, then
 * repeats a round of five timed steps. A failed check in a step ends the worker with a non-zero
 * return. Round 0 is checked like the others but left out of the medians printed at the end.
 */
#include "SearchBench.h"

#include "BenchFigure.h"
#include "BenchRounds.h"
#include "CatalogueReader.h"
#include "ColumnNames.h"
#include "DesignationIndex.h"
#include "LumUserDataLogUtils.h"
#include "PaintCounter.h"
#include "SearchText.h"
#include "VelNormTableModel.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

using Goal = BenchFigure::Goal;
using Unit = BenchFigure::Unit;

// A frame at 60 Hz: what a user waits for must come within it.
const double kFrameMicros = 16000;

// What engineers type, one keystroke at a time.
QStringList keystrokes()
{
    // Each designation is typed out as its growing prefixes, so 20# gives 2, 20 and 20#. The ten
    // texts make 57 prefixes, each looked up once a round.
    QStringList texts;
    for (const char* pText :
        { "HN400x200x8x13", "Φ219×8", "I20a", "L50x5", "□100×4", "-50x5", "20#", "C160", "219*8", "TW100" }) {
        const QString strText = QString::fromUtf8(pText);
        for (int n = 1; n <= strText.size(); ++n)
            texts.append(strText.left(n));
    }
    return texts;
}

// The floor of a keystroke: a plain loop over the same strings.
int plainFind(const QVector<QString>& designations, const QString& strText)
{
    int nFound = 0;
    for (const QString& strDesignation : designations)
        nFound += strDesignation.contains(strText, Qt::CaseInsensitive) ? 1 : 0;
    return nFound;
}

bool fail(const char* pWhat, const QString& strDetail)
{
    std::fprintf(stderr, "search bench: %s (%s)\n", pWhat, qPrintable(strDetail));
    return false;
}

// The subject's time for its call and until the window has painted what it changed.
void measure(PaintCounter* pPaints, const std::function<void()>& call, double* pCall, double* pPainted)
{
    // Cleared before the call, so that a count above zero afterwards proves a paint since the call
    // began.
    pPaints->reset();
    BenchRounds::untilSettled(call, pCall, pPainted);
}

// A property column the query can name. nColumn indexes both the view's model and the rows of
// m_table, so the two must keep the same column order.
struct Condition
{
    int nColumn = -1;
    QString strName;
};

// Holds the view and the samples for one table. start() has to succeed before round(), because it
// fills the widget pointers, the designation list and the query columns that the rounds use
// without checking them again.
class SearchRun
{
public:
    // The rows are read once here, outside the timing, and later serve the floor loop and the
    // choice of query bounds.
    SearchRun(const CatalogueReader& reader, const CatalogueReader::TableInfo& largest)
        : m_largest(largest)
        , m_table(reader.readNormTable(largest.nSubTypeID))
    {
    }

    bool start()
    {
        m_view.resize(458, 365);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view))
            return fail("the view was never exposed", QString());
        m_pSearch = m_view.findChild<VelSMDataViewWidgetSearch*>();
        m_pTable = m_view.findChild<VelTableView*>();
        m_pList = m_view.findChild<VelSMDataViewSearchResultWidget*>();
        if (!m_pSearch || !m_pTable || !m_pList)
            return fail("the view has no search row, table or drop-down list", QString());
        m_pEdit = m_pSearch->lineEdit();
        // A table view paints its cells on the viewport, so that is the widget to watch. Each
        // counter is deleted with its widget.
        m_pTablePaints = new PaintCounter(m_pTable->viewport());
        m_pListPaints = new PaintCounter(m_pList);
        const DesignationIndex& index = m_pSearch->designationIndex();
        for (int f = 0; f < index.familyCount(); ++f) {
            for (const QString& strDesignation : index.family(f).designations)
                m_designations.append(strDesignation);
        }
        if (m_designations.size() < 100)
            return fail("the catalogue holds too few designations", QString::number(m_designations.size()));
        // The query columns are chosen from the loaded model, so the load must come first and be
        // settled.
        m_view.loadDisplayData(m_largest.nSubTypeID);
        BenchRounds::settle();
        return chooseColumns();
    }

    // The chain stops at the first step that fails. Its order matters: sortRound() reloads the
    // full table after queryRound() has filtered it, and copyRound() relies on that full table.
    bool round(int nRound, bool bCount)
    {
        return indexRound(bCount) && keystrokeRound(nRound, bCount) && queryRound(nRound, bCount) && sortRound(bCount)
            && copyRound(bCount);
    }

    void report(int nRounds)
    {
        std::printf("designation search over %d designations of %d sub-types, %d keystrokes a round; property "
                    "query on %s (sub-type %d, %d rows), %d rounds; queries keep %d to %d rows\n",
            int(m_designations.size()), m_pSearch->designationIndex().familyCount(), int(keystrokes().size()),
            qPrintable(m_largest.strName), m_largest.nSubTypeID, m_largest.nRows, nRounds, m_nFewestKept, m_nMostKept);
        // Reduces the samples to their median; the floor comes in as a finished number, with -1
        // for a figure without one.
        auto figure
            = [](const QString& strLabel, const std::vector<double>& subject, double dFloor, Goal goal, double dGoal) {
                  BenchFigure { strLabel, BenchRounds::median(subject), dFloor, Unit::Micros, goal, dGoal }.print();
              };
        figure(QStringLiteral("search row with its sub-types and designation index, made once"), m_index, -1,
            Goal::MicrosBelow, kFrameMicros);
        // The floor is the plain loop's median over the same texts: if that is 100 microseconds,
        // the index lookup may take 300.
        figure(QStringLiteral("designation search, one keystroke (whole catalogue)"), m_find,
            BenchRounds::median(m_findFloor), Goal::RatioAtMost, 3);
        figure(QStringLiteral("  slowest keystroke"), { m_dSlowestFind }, -1, Goal::MicrosBelow, kFrameMicros);
        figure(QStringLiteral("  the keystroke until the drop-down is painted"), m_keystrokePainted, -1,
            Goal::MicrosBelow, kFrameMicros);
        figure(QStringLiteral("property query with its sort (%1 rows)").arg(m_largest.nRows), m_query,
            BenchRounds::median(m_queryFloor), Goal::RatioAtMost, 3);
        figure(QStringLiteral("  until painted"), m_queryPainted, -1, Goal::MicrosBelow, kFrameMicros);
        figure(QStringLiteral("header click sort until painted (%1 rows)").arg(m_largest.nRows), m_sortPainted, -1,
            Goal::MicrosBelow, kFrameMicros);
        figure(QStringLiteral("copying the whole table (%1 rows)").arg(m_largest.nRows), m_copy, -1, Goal::MicrosBelow,
            kFrameMicros);
    }

private:
    // Two property columns of the largest table, named as a user types them.
    bool chooseColumns()
    {
        // Field names come from the model's record and labels from its header. Whether a column is
        // numeric is judged from the first row alone, with column 0 ruled out.
        const VelNormTableModel* pModel = m_view.tableModel();
        QStringList identifiers;
        QStringList labels;
        QVector<bool> numeric;
        for (int c = 0; c < pModel->columnCount(); ++c) {
            identifiers.append(pModel->record().fieldName(c));
            labels.append(pModel->headerData(c, Qt::Horizontal).toString());
            double dValue = 0;
            numeric.append(
                c > 0 && !m_table.rows.isEmpty() && SearchText::readNumber(m_table.rows.first().value(c), &dValue));
        }
        const ColumnNames names(identifiers, labels, numeric);
        // Stops once two columns are found. The mass column is passed over because the result is
        // sorted by it, and a name is kept only when it resolves as Found, since the query is
        // typed with it.
        for (int c = 1; c < labels.size() && m_conditions.size() < 2; ++c) {
            if (numeric.at(c) && c != names.massColumn()
                && names.resolve(names.typeableName(c)).status == ColumnNames::Status::Found)
                m_conditions.append(Condition { c, names.typeableName(c) });
        }
        m_nMass = names.massColumn();
        if (m_conditions.size() < 2 || m_nMass < 0)
            return fail("the largest table has no two property columns and a mass column", m_largest.strName);
        return true;
    }

    // The value below which a share of the column's numbers lies.
    QString quantile(int nColumn, double dShare) const
    {
        // Picks an existing value without interpolation: with 10 rows and a share of 0.5 the index
        // 4.5 is cut to 4, the fifth smallest. A cell that is not a number counts as 0.
        std::vector<double> values;
        for (const QStringList& row : m_table.rows)
            values.push_back(row.value(nColumn).toDouble());
        std::sort(values.begin(), values.end());
        return QString::number(values.at(size_t(dShare * double(values.size() - 1))));
    }

    // What the program does once: the catalogue's sub-types read at start-up, every
    // designation asked of the library and indexed at the first keystroke.
    bool indexRound(bool bCount)
    {
        QWidget host;
        int nFamilies = 0;
        // The search row is destroyed at the end of the lambda, so the time covers making,
        // indexing and destruction.
        const double dMade = BenchRounds::micros([&] {
            VelSMDataViewWidgetSearch search(&host);
            nFamilies = search.designationIndex().familyCount();
        });
        if (nFamilies != m_pSearch->designationIndex().familyCount())
            return fail("a new search row indexed other sub-types", QString::number(nFamilies));
        if (bCount)
            m_index.push_back(dMade);
        return true;
    }

    bool keystrokeRound(int nRound, bool bCount)
    {
        const DesignationIndex& index = m_pSearch->designationIndex();
        for (const QString& strText : keystrokes()) {
            int nFloor = 0;
            QVector<DesignationIndex::Match> matches;
            double dFloor = 0;
            double dFind = 0;
            BenchRounds::alternate(
                nRound, [&] { dFloor = BenchRounds::micros([&] { nFloor = plainFind(m_designations, strText); }); },
                [&] { dFind = BenchRounds::micros([&] { matches = index.find(strText, 10); }); });
            // Only an empty result is held against the index, not a differing count, and
            // one-character texts are exempt.
            if (nFloor > 0 && strText.size() > 1 && matches.isEmpty())
                return fail("the index found nothing the plain loop found", strText);
            if (bCount) {
                m_findFloor.push_back(dFloor);
                m_find.push_back(dFind);
                m_dSlowestFind = qMax(m_dSlowestFind, dFind);
            }
        }
        // One keystroke in the box as the user makes it: the last one of a designation.
        m_pEdit->setText(QStringLiteral("HN400x20"));
        // Lets the work caused by setting the text finish, so the timed part holds only the ninth
        // character, giving HN400x200.
        BenchRounds::settle();
        double dCall = 0;
        double dPainted = 0;
        measure(
            m_pListPaints, [&] { QTest::keyClicks(m_pEdit, QStringLiteral("0")); }, &dCall, &dPainted);
        // Being visible is not enough: a list that did not repaint would leave the painted time
        // without meaning.
        if (m_pList->isHidden() || m_pListPaints->count() == 0)
            return fail("the drop-down did not show", m_pEdit->text());
        if (bCount)
            m_keystrokePainted.push_back(dPainted);
        m_pEdit->setText(QString());
        BenchRounds::settle();
        return true;
    }

    bool queryRound(int nRound, bool bCount)
    {
        m_view.loadDisplayData(m_largest.nSubTypeID);
        BenchRounds::settle();
        // Different bounds each round: the rows kept change.
        const double dLow = 0.1 + 0.05 * (nRound % 7);
        // The low share runs from 0.1 to 0.4 and the high one from 0.95 down to 0.79; round 9
        // gives 0.2 and 0.79. The pair repeats after 35 rounds.
        const double dHigh = 0.95 - 0.04 * (nRound % 5);
        const Condition& first = m_conditions.at(0);
        const Condition& second = m_conditions.at(1);
        const QString strLow = quantile(first.nColumn, dLow);
        const QString strHigh = quantile(second.nColumn, dHigh);
        // Filled in by one arg() call, so a percent sign inside a column name is not taken for a
        // placeholder.
        const QString strText = QStringLiteral("%1>=%2 %3<=%4").arg(first.strName, strLow, second.strName, strHigh);
        // Parsed back from the typed text, which keeps six significant digits: for 1234.567 both
        // sides compare with 1234.57.
        const double dLowValue = strLow.toDouble();
        const double dHighValue = strHigh.toDouble();
        m_pEdit->setText(strText);
        BenchRounds::settle();

        // The floor reads the numbers the query reads: both columns of every row, and the
        // mass of each row kept, by which the query sorts them.
        int nFloor = 0;
        double dMassSum = 0;
        double dFloor = 0;
        double dCall = 0;
        double dPainted = 0;
        BenchRounds::alternate(
            nRound,
            [&] {
                dFloor = BenchRounds::micros([&] {
                    nFloor = 0;
                    for (const QStringList& row : m_table.rows) {
                        bool bFirst = false;
                        bool bSecond = false;
                        // A cell that is not a number converts to 0, which could satisfy a bound,
                        // so the row counts only when both flags report a successful conversion.
                        const double dFirst = row.at(first.nColumn).toDouble(&bFirst);
                        const double dSecond = row.at(second.nColumn).toDouble(&bSecond);
                        if (bFirst && bSecond && dFirst >= dLowValue && dSecond <= dHighValue) {
                            ++nFloor;
                            dMassSum += row.at(m_nMass).toDouble();
                        }
                    }
                });
            },
            [&] {
                measure(
                    m_pTablePaints, [&] { QTest::keyClick(m_pEdit, Qt::Key_Return); }, &dCall, &dPainted);
            });
        const VelNormTableModel* pModel = m_view.tableModel();
        // The sum must be positive, so a query that keeps no rows fails here even when both sides
        // agree on zero.
        if (pModel->rowCount() != nFloor || !(dMassSum > 0))
            return fail("the query kept other rows than the plain loop",
                QStringLiteral("%1: %2, not %3").arg(strText).arg(pModel->rowCount()).arg(nFloor));
        for (int r = 1; r < pModel->rowCount(); ++r) {
            if (pModel->index(r, m_nMass).data().toDouble() < pModel->index(r - 1, m_nMass).data().toDouble())
                return fail("the rows are not lightest first", strText);
        }
        // Updated by the uncounted round as well; -1 means that no round has set it yet.
        m_nFewestKept = m_nFewestKept < 0 ? nFloor : qMin(m_nFewestKept, nFloor);
        m_nMostKept = qMax(m_nMostKept, nFloor);
        if (bCount) {
            m_queryFloor.push_back(dFloor);
            m_query.push_back(dCall);
            m_queryPainted.push_back(dPainted);
        }
        return true;
    }

    bool sortRound(bool bCount)
    {
        m_view.loadDisplayData(m_largest.nSubTypeID);
        BenchRounds::settle();
        QHeaderView* pHeader = m_pTable->horizontalHeader();
        const int nColumn = m_conditions.at(1).nColumn;
        // A click reaches only a section inside the viewport, so the column is scrolled into view
        // and settled before its position is read.
        m_pTable->scrollTo(m_view.tableModel()->index(0, nColumn));
        BenchRounds::settle();
        // The middle of the section, away from the edges where a press would start a resize: a
        // section starting at 120 and 80 wide is clicked at x = 160.
        const QPoint at(pHeader->sectionViewportPosition(nColumn) + pHeader->sectionSize(nColumn) / 2, 10);
        double dCall = 0;
        double dPainted = 0;
        measure(
            m_pTablePaints, [&] { QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, at); }, &dCall,
            &dPainted);
        if (m_view.tableModel()->sortColumn() != nColumn)
            return fail("the header click did not sort its column", QString::number(nColumn));
        if (bCount)
            m_sortPainted.push_back(dPainted);
        return true;
    }

    bool copyRound(bool bCount)
    {
        // The action is taken by its place, the third in the list, so reordering the context
        // actions changes what is measured here.
        QAction* pCopy = m_pTable->contextActions().value(2);
        const double dCopy = BenchRounds::micros([&] { pCopy->trigger(); });
        const int nLines = QGuiApplication::clipboard()->text().count(QLatin1Char('\n'));
        // The copied text must hold one line break more than the table has rows: 500 rows need
        // 501.
        if (nLines != m_view.tableModel()->rowCount() + 1)
            return fail("the copied table has other rows than the table", QString::number(nLines));
        if (bCount)
            m_copy.push_back(dCopy);
        return true;
    }

    const CatalogueReader::TableInfo m_largest;
    const CatalogueReader::NormTable m_table;
    VelSMDataViewWidget m_view;
    VelSMDataViewWidgetSearch* m_pSearch = nullptr;
    VelTableView* m_pTable = nullptr;
    VelSMDataViewSearchResultWidget* m_pList = nullptr;
    VelSMLineEdit* m_pEdit = nullptr;
    PaintCounter* m_pTablePaints = nullptr;
    PaintCounter* m_pListPaints = nullptr;
    QVector<QString> m_designations;
    QVector<Condition> m_conditions;
    int m_nMass = -1;
    int m_nFewestKept = -1;
    int m_nMostKept = 0;
    double m_dSlowestFind = 0;
    // These vectors get one sample per counted round, except m_findFloor and m_find, which get one
    // per keystroke: 570 each after 10 rounds.
    std::vector<double> m_index;
    std::vector<double> m_findFloor;
    std::vector<double> m_find;
    std::vector<double> m_keystrokePainted;
    std::vector<double> m_queryFloor;
    std::vector<double> m_query;
    std::vector<double> m_queryPainted;
    std::vector<double> m_sortPainted;
    std::vector<double> m_copy;
};

} // namespace

int SearchBench::run(int nRounds)
{
    // The query sends a usage event; with no trace library in reach it is dropped.
    const QString strTraceLibrary = LumUserDataLogUtils::findTraceDll(QCoreApplication::applicationDirPath());
    if (!strTraceLibrary.isEmpty()) {
        std::fprintf(stderr, "the trace library %s is in reach of the search worker\n", qPrintable(strTraceLibrary));
        return 1;
    }
    const CatalogueReader reader(QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db"));
    if (!reader.isOpen()) {
        std::fprintf(stderr, "no Section.db beside the program\n");
        return 1;
    }
    CatalogueReader::TableInfo largest;
    for (const CatalogueReader::TableInfo& table : reader.normTables()) {
        // A tie keeps the earlier table, and a catalogue without rows leaves the default of 0 for
        // the check below.
        if (table.nRows > largest.nRows)
            largest = table;
    }
    if (largest.nRows < 2) {
        std::fprintf(stderr, "the catalogue beside the program has no normative table with rows\n");
        return 1;
    }
    SearchRun run(reader, largest);
    // Round 0 takes the first-use costs; its checks count, but its times are dropped.
    if (!run.start() || !run.round(0, false))
        return 1;
    for (int i = 1; i <= nRounds; ++i) {
        if (!run.round(i, true))
            return 1;
    }
    run.report(nRounds);
    return 0;
}
