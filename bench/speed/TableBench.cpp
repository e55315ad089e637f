/*
 * Times loading a table into the real view, searching it and clearing the search, each against a
 * plain equivalent whose result the view must match. The entry point chooses the tables to measure
 * and a small one to switch away to, then gives each measured table a run object with a view of
 * its own. A round loads, searches and clears in that order, because each step works on the state
 * the one before has left. Samples are stored only after the checks of their step have passed.
 */
#include "TableBench.h"

#include "BenchFigure.h"
#include "BenchRounds.h"
#include "CatalogueReader.h"
#include "LumUserDataLogUtils.h"
#include "PaintCounter.h"
#include "VelSMDataViewWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTableView>
#include <QTest>

#include <cstdio>

namespace {

// Parallel vectors: entry i of each belongs to the same counted round.
struct Samples
{
    std::vector<double> floor;
    std::vector<double> call;
    std::vector<double> painted;
};

QString rowsText(int nRows)
{
    QString strText = QString::number(nRows);
    // Groups digits in threes from the right: 1234567 gets a space at 4, then at 1, giving 1 234
    // 567. Stopping above 0 avoids a leading space in 123.
    for (int i = strText.size() - 3; i > 0; i -= 3)
        strText.insert(i, QLatin1Char(' '));
    return strText + QStringLiteral(" rows");
}

// Rows that a search leaves out are hidden but stay in the model, so rowCount() alone would not
// show its effect.
int visibleRows(const QTableView* pTable)
{
    int nVisible = 0;
    for (int r = 0; r < pTable->model()->rowCount(); ++r)
        nVisible += pTable->isRowHidden(r) ? 0 : 1;
    return nVisible;
}

QString firstVisibleCell(const QTableView* pTable)
{
    for (int r = 0; r < pTable->model()->rowCount(); ++r) {
        if (!pTable->isRowHidden(r))
            return pTable->model()->index(r, 0).data().toString();
    }
    return QString();
}

// The floor of a search: a plain loop over the first-column strings.
int plainSearch(const QVector<QString>& cells, const QString& strText, std::vector<char>* pShown)
{
    // An empty text is contained in every string, so clearing a search keeps all rows here too.
    // pShown must already be as long as cells.
    int nShown = 0;
    for (int r = 0; r < cells.size(); ++r) {
        const bool bShown = cells.at(r).contains(strText, Qt::CaseInsensitive);
        (*pShown)[size_t(r)] = bShown;
        nShown += bShown;
    }
    return nShown;
}

// A search text for round nRound that keeps some rows and hides others, and
// that no earlier round used: part of the first cell of a row picked afresh
// each round (mostly all but its last character, every third round its first
// half, which keeps more rows).
QString pickSearchText(int nRound, const QVector<QString>& cells, QSet<QString>* pUsed)
{
    std::vector<char> shown(size_t(cells.size()));
    // The sequence depends on the round number alone and wraps at 32 bits, so a repeated run on
    // the same table picks the same texts.
    quint32 nState = 2654435761u * quint32(nRound + 1);
    for (int nTry = 0; nTry < 10 * cells.size(); ++nTry) {
        nState = nState * 1664525u + 1013904223u;
        const QString strCell = cells.at(int(nState % quint32(cells.size())));
        // A cell 219×8 gives 219× in rounds 0 and 1 and, with 5 / 2 = 2, 21 in round 2. The lower
        // limit of 1 below serves one-character cells.
        const int nLength = nRound % 3 == 2 ? strCell.size() / 2 : strCell.size() - 1;
        const QString strText = strCell.left(qMax(1, nLength));
        // The plain loop takes spaces and asterisks literally, so texts with an asterisk or with
        // spaces at the ends are passed over.
        if (strText != strText.trimmed() || strText.contains(QLatin1Char('*')) || pUsed->contains(strText))
            continue;
        const int nShown = plainSearch(cells, strText, &shown);
        // Also turns down the empty text that an empty cell gives, since that keeps all rows. With
        // no cells at all the loop does not run.
        if (nShown > 0 && nShown < cells.size()) {
            pUsed->insert(strText);
            return strText;
        }
    }
    return QString();
}

bool fail(const char* pWhat, int nRound, const QString& strDetail)
{
    std::fprintf(stderr, "table bench, round %d: %s (%s)\n", nRound, pWhat, qPrintable(strDetail));
    return false;
}

// Measures one table in one view. start() must succeed before round(), which uses the table, the
// search box and the paint counter without checking them; report() reads what the counted rounds
// stored.
class TableRun
{
public:
    TableRun(const CatalogueReader& reader, const CatalogueReader::TableInfo& table, int nOtherID)
        : m_reader(reader)
        , m_table(table)
        , m_nOtherID(nOtherID)
    {
    }

    bool start()
    {
        m_view.resize(458, 365);
        m_view.show();
        if (!QTest::qWaitForWindowExposed(&m_view))
            return fail("the view was never exposed", 0, QString());
        m_pTable = m_view.findChild<QTableView*>();
        auto* pSearch = m_view.findChild<VelSMDataViewWidgetSearch*>();
        m_pEdit = pSearch ? pSearch->lineEdit() : nullptr;
        if (!m_pTable || !m_pEdit)
            return fail("the view has no table or no search box", 0, QString());
        m_pPaints = new PaintCounter(m_pTable->viewport());
        return true;
    }

    bool round(int nRound, bool bCount)
    {
        // A fresh load: the view shows another table before the measured one.
        m_view.loadDisplayData(m_nOtherID);
        BenchRounds::settle();

        // The floor's result is kept because it is used three times: to check the loaded view, to
        // pick a search text and as the cells for the plain search.
        CatalogueReader::NormTable floorTable;
        double dFloor = 0;
        double dCall = 0;
        double dPainted = 0;
        BenchRounds::alternate(
            nRound,
            [&] { dFloor = BenchRounds::micros([&] { floorTable = m_reader.readNormTable(m_table.nSubTypeID); }); },
            [&] { measure([&] { m_view.loadDisplayData(m_table.nSubTypeID); }, &dCall, &dPainted); });
        if (m_pPaints->count() == 0)
            return fail("the loaded table was not painted", nRound, QString());
        const int nRows = floorTable.rows.size();
        // Compared before anything is recorded, so a load that left the other table in place
        // cannot enter the figures as a fast one.
        if (visibleRows(m_pTable) != nRows || m_pTable->model()->columnCount() != floorTable.labels.size())
            return fail("the view shows another table than the floor read", nRound,
                QStringLiteral("%1 of %2 rows").arg(visibleRows(m_pTable)).arg(nRows));
        record(&m_load, bCount, dFloor, dCall, dPainted);

        QVector<QString> cells(nRows);
        for (int r = 0; r < nRows; ++r)
            cells[r] = floorTable.rows.at(r).value(0);
        const QString strText = pickSearchText(nRound, cells, &m_usedTexts);
        if (strText.isEmpty())
            return fail("no search text keeps some rows and hides others", nRound, QString());
        // The search has to come first: clearing measures something only while the table is still
        // filtered by this text.
        if (!searchPair(nRound, bCount, cells, strText, &m_search))
            return false;
        return searchPair(nRound, bCount, cells, QString(), &m_clear);
    }

    void report(int nRounds)
    {
        const QString strRows = rowsText(m_table.nRows);
        std::printf("table %s (sub-type %d), %s x %d columns, %d rounds; search texts keep %d to %d rows\n",
            qPrintable(m_table.strName), m_table.nSubTypeID, qPrintable(strRows), m_pTable->model()->columnCount(),
            nRounds, m_nFewestKept, m_nMostKept);
        // The limit of 50000 microseconds, or 50 ms, is a goal only from 100000 rows on; smaller
        // tables just have the time printed.
        const bool bFreezeGoal = m_table.nRows >= 100000;
        using Goal = BenchFigure::Goal;
        using Unit = BenchFigure::Unit;
        auto figure
            = [](const QString& strLabel, const std::vector<double>& subject, double dFloor, Goal goal, double dGoal) {
                  BenchFigure { strLabel, BenchRounds::median(subject), dFloor, Unit::Micros, goal, dGoal }.print();
              };
        const double dLoadFloor = BenchRounds::median(m_load.floor);
        figure(QStringLiteral("table load, laid out and painted (%1)").arg(strRows), m_load.painted, dLoadFloor,
            Goal::RatioAtMost, 2);
        figure(QStringLiteral("  the load call alone"), m_load.call, dLoadFloor, Goal::None, 0);
        // The search's usage event is not part of these figures: the trace part measures it.
        const double dSearchFloor = BenchRounds::median(m_search.floor);
        figure(QStringLiteral("first search after a load (%1)").arg(strRows), m_search.call, dSearchFloor,
            Goal::RatioAtMost, 3);
        // What freezes the window is the call with the layout and paint it causes.
        figure(QStringLiteral("  until painted"), m_search.painted, -1, bFreezeGoal ? Goal::MicrosBelow : Goal::None,
            50000);
        figure(QStringLiteral("clearing that search (%1)").arg(strRows), m_clear.call,
            BenchRounds::median(m_clear.floor), Goal::None, 0);
        figure(QStringLiteral("  until painted"), m_clear.painted, -1, bFreezeGoal ? Goal::MicrosBelow : Goal::None,
            50000);
    }

private:
    // The subject's time for its call alone and until the window has laid out
    // and painted what the call changed.
    void measure(const std::function<void()>& call, double* pCall, double* pPainted)
    {
        // Starts the count at zero, so the callers can tell from it whether this call led to a
        // paint.
        m_pPaints->reset();
        BenchRounds::untilSettled(call, pCall, pPainted);
    }

    static void record(Samples* pSamples, bool bCount, double dFloor, double dCall, double dPainted)
    {
        if (!bCount)
            return;
        pSamples->floor.push_back(dFloor);
        pSamples->call.push_back(dCall);
        pSamples->painted.push_back(dPainted);
    }

    // The user types the text (not measured), then presses Return.
    bool searchPair(int nRound, bool bCount, const QVector<QString>& cells, const QString& strText, Samples* pSamples)
    {
        m_pEdit->setText(strText);
        // Whatever setting the text sets off is finished here, so the timed part begins with the
        // key press alone.
        BenchRounds::settle();
        std::vector<char> shown(size_t(cells.size()));
        int nShown = 0;
        double dFloor = 0;
        double dCall = 0;
        double dPainted = 0;
        BenchRounds::alternate(
            nRound, [&] { dFloor = BenchRounds::micros([&] { nShown = plainSearch(cells, strText, &shown); }); },
            [&] { measure([&] { QTest::keyClick(m_pEdit, Qt::Key_Return); }, &dCall, &dPainted); });
        const QString strWhat = strText.isEmpty() ? QStringLiteral("clearing") : QStringLiteral("\"%1\"").arg(strText);
        if (m_pPaints->count() == 0)
            return fail("the searched table was not painted", nRound, strWhat);
        // The flags are 0 or 1, so this finds the first kept row: for 0, 0, 1 it is cell 2. When
        // nothing is kept the text is empty, as firstVisibleCell() returns it for a table without
        // visible rows.
        const auto first = std::find(shown.cbegin(), shown.cend(), 1);
        const QString strFirst = first == shown.cend() ? QString() : cells.at(int(first - shown.cbegin()));
        if (visibleRows(m_pTable) != nShown || firstVisibleCell(m_pTable) != strFirst)
            return fail("the view shows other rows than the plain search finds", nRound,
                QStringLiteral("%1: %2 rows, not %3").arg(strWhat).arg(visibleRows(m_pTable)).arg(nShown));
        // Clearing keeps all rows, which would turn the reported upper count into the size of the
        // table.
        if (!strText.isEmpty()) {
            m_nFewestKept = m_nFewestKept < 0 ? nShown : qMin(m_nFewestKept, nShown);
            m_nMostKept = qMax(m_nMostKept, nShown);
        }
        record(pSamples, bCount, dFloor, dCall, dPainted);
        return true;
    }

    // Held by reference, so the reader must outlive the run.
    const CatalogueReader& m_reader;
    const CatalogueReader::TableInfo m_table;
    const int m_nOtherID;
    VelSMDataViewWidget m_view;
    QTableView* m_pTable = nullptr;
    VelSMLineEdit* m_pEdit = nullptr;
    PaintCounter* m_pPaints = nullptr;
    // Lasts across rounds, so that each search in this view uses a new text.
    QSet<QString> m_usedTexts;
    Samples m_load;
    Samples m_search;
    Samples m_clear;
    int m_nFewestKept = -1;
    int m_nMostKept = 0;
};

bool measureTable(const CatalogueReader& reader, const CatalogueReader::TableInfo& table, int nOtherID, int nRounds,
    double dBudgetSeconds)
{
    TableRun run(reader, table, nOtherID);
    if (!run.start() || !run.round(0, false))
        return false;
    // Large tables may be slow before they are fast: past the budget, stop at
    // the fewest rounds that still give a median.
    const int nFewest = qMin(nRounds, 5);
    QElapsedTimer budget;
    budget.start();
    int nDone = 0;
    // The budget is looked at between rounds, so the last one may overrun it. With 20 rounds
    // asked, 30 seconds allowed and 4 seconds a round, the eighth starts at 28 and is the last; at
    // 10 seconds a round, five are still done.
    while (nDone < nRounds && (nDone < nFewest || budget.elapsed() < dBudgetSeconds * 1000)) {
        if (!run.round(nDone + 1, true))
            return false;
        ++nDone;
    }
    // Passes the rounds really done, which the budget may have cut below the number asked for.
    run.report(nDone);
    return true;
}

} // namespace

int TableBench::run(int nRounds, double dBudgetSeconds, bool bCatalogue)
{
    // The search sends a usage event; with no trace library in reach it is
    // dropped, so the figures hold the filtering alone.
    const QString strTraceLibrary = LumUserDataLogUtils::findTraceDll(QCoreApplication::applicationDirPath());
    if (!strTraceLibrary.isEmpty()) {
        std::fprintf(stderr, "the trace library %s is in reach of the table worker\n", qPrintable(strTraceLibrary));
        return 1;
    }
    const CatalogueReader reader(QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db"));
    if (!reader.isOpen()) {
        std::fprintf(stderr, "no Section.db beside the program\n");
        return 1;
    }
    const QVector<CatalogueReader::TableInfo> tables = reader.normTables();
    CatalogueReader::TableInfo largest;
    for (const CatalogueReader::TableInfo& table : tables) {
        if (table.nRows > largest.nRows)
            largest = table;
    }
    CatalogueReader::TableInfo other;
    for (const CatalogueReader::TableInfo& table : tables) {
        // Ends with the smallest table that has rows and is not the largest, which keeps the
        // unmeasured load in each round short. The negative ID lets the first candidate in.
        if (table.nSubTypeID != largest.nSubTypeID && table.nRows > 0
            && (other.nSubTypeID < 0 || table.nRows < other.nRows))
            other = table;
    }
    // A search text must keep some rows and hide others, which a single row cannot offer.
    if (largest.nRows < 2 || other.nSubTypeID < 0) {
        std::fprintf(stderr, "the catalogue beside the program has no two normative tables with rows\n");
        return 1;
    }

    // The largest table, and the seamless pipes: the table the first profile
    // was taken on, where a search's fixed cost weighs more per row.
    QVector<CatalogueReader::TableInfo> subjects { largest };
    for (const CatalogueReader::TableInfo& table : tables) {
        // The table used for switching is left out, because loading it twice in a row would not be
        // a fresh load.
        if (bCatalogue && table.strName == QStringLiteral("无缝钢管") && table.nSubTypeID != largest.nSubTypeID
            && table.nSubTypeID != other.nSubTypeID && table.nRows > 1)
            subjects.append(table);
    }
    for (const CatalogueReader::TableInfo& table : qAsConst(subjects)) {
        if (table.nSubTypeID != largest.nSubTypeID)
            std::printf("\n");
        // The first failure ends the worker, although figures of an earlier table may already be
        // printed.
        if (!measureTable(reader, table, other.nSubTypeID, nRounds, dBudgetSeconds))
            return 1;
    }
    return 0;
}
