// The table's own cell painting against the style's standard item painting:
// the same tables, states and scroll positions give the same pixels.
#include "FakeCommonIntf.h"
#include "KeptScrollBarStyle.h"
#include "KeptTextStyle.h"
#include "TestMain.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewWidget.h"
#include "VelTableCellDelegate.h"
#include "VelTableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// Too long for its column: a text that wraps at every character, and one without a
// place to break.
const QString kElided = QStringLiteral("这一格的文字比一列所能容下的最大宽度还要长得多");
const QString kElidedWord = QStringLiteral("7350913826473829104857362514");

// Sub-type 1: hot-rolled I-beams, 2: H-beams with long designations and cells too
// long for their columns, 3: welded pipes, wider than the view.
void fillCatalogue(FakeCommonIntf& library)
{
    library.addSection(1, 0, QStringLiteral("型钢"), 1, QStringLiteral("/s.png"));
    library.addSubType(1, 1, QStringLiteral("热轧工字钢"), 1);
    library.addSubType(2, 1, QStringLiteral("H型钢"), 2);
    library.addSubType(3, 1, QStringLiteral("焊接钢管"), 3);
    QList<QStringList> beams;
    for (int i = 0; i < 30; ++i) {
        const int h = 100 + 20 * i;
        beams << QStringList { QStringLiteral("I%1%2").arg(h / 10).arg(i % 3 == 1 ? QStringLiteral("a") : QString()),
            QString::number(h), QString::number(68 + 2 * i), QStringLiteral("%1").arg(4.5 + 0.5 * i),
            QStringLiteral("%1").arg(14.345 + 1.1 * i, 0, 'f', 3), QStringLiteral("%1").arg(11.3 + i, 0, 'f', 1),
            QStringLiteral("摘自标准") };
    }
    library.addNormTable(1,
        { QStringLiteral("型号"), QStringLiteral("h(mm)"), QStringLiteral("b(mm)"), QStringLiteral("d(mm)"),
            QStringLiteral("A(cm²)"), QStringLiteral("G(kg/m)"), QStringLiteral("备注") },
        beams, QStringLiteral("摘自GB/T 706-2016；密度7.85 g/cm³"));
    QList<QStringList> hBeams;
    for (int i = 0; i < 25; ++i) {
        hBeams << QStringList {
            QStringLiteral("HN%1×%2×%3×%4").arg(300 + 50 * i).arg(150 + 10 * i).arg(6 + i % 7).arg(9 + i),
            QString::number(300 + 50 * i), QStringLiteral("%1").arg(46.78 + 3.3 * i, 0, 'f', 2),
            i == 6 ? kElidedWord : QStringLiteral("%1").arg(7350 + 913 * i), i == 4 ? kElided : QStringLiteral("计算"),
            QStringLiteral("%1").arg(0.93 + 0.07 * i, 0, 'f', 3)
        };
    }
    library.addNormTable(2,
        { QStringLiteral("型号"), QStringLiteral("H(mm)"), QStringLiteral("A(cm²)"), QStringLiteral("Ix(cm⁴)"),
            QStringLiteral("公称截面面积与其他说明(mm²)"), QStringLiteral("S(m²/m)") },
        hBeams,
        QStringLiteral("按GB/T 11263-2017计算，截面特性按标准所列公式计算，理论重量按密度7.85 g/cm³计算，"
                       "表中所列规格并非每种均有轧制"),
        { QString(), QString(), QStringLiteral("截面面积") });
    QList<QStringList> pipes;
    QStringList pipeLabels { QStringLiteral("D×t(mm)") };
    for (int c = 1; c < 12; ++c)
        pipeLabels << QStringLiteral("C%1").arg(c);
    for (int i = 0; i < 40; ++i) {
        QStringList row { QStringLiteral("Φ%1×%2").arg(32 + 6 * i).arg(2.5 + 0.25 * (i % 8)) };
        for (int c = 1; c < 12; ++c)
            row << QStringLiteral("%1").arg((c * 17.3 + i) * 0.91, 0, 'f', c % 4);
        pipes << row;
    }
    library.addNormTable(3, pipeLabels, pipes);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int count() const { return m_nPaints; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }

private:
    int m_nPaints = 0;
};

// Whether the painted picture is the expected one; when not, both are kept as
// strName-painted.png and strName-expected.png.
bool sameImages(const QImage& painted, const QImage& expected, const QString& strName)
{
    if (painted == expected)
        return true;
    painted.save(strName + QStringLiteral("-painted.png"));
    expected.save(strName + QStringLiteral("-expected.png"));
    return false;
}

} // namespace

class TestTablePaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void samePixels_data();
    void samePixels();
    void gridHeadersAndBarsAsQtDraws_data();
    void gridHeadersAndBarsAsQtDraws();
    void labelSizesAsQtMeasures();
    void sameLines();
    void oneLoadOnePaint_data();
    void oneLoadOnePaint();

private:
    void showCase(VelSMDataViewWidget& view);

    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };
};

void TestTablePaint::initTestCase()
{
    fillCatalogue(m_library);
}

void TestTablePaint::samePixels_data()
{
    QTest::addColumn<int>("nSubType");
    QTest::addColumn<int>("nRow"); // the selected cell, -1 for none
    QTest::addColumn<int>("nColumn");
    QTest::addColumn<bool>("bFocus");
    QTest::addColumn<int>("nScrollX");
    QTest::addColumn<int>("nScrollY");

    QTest::newRow("I-beams") << 1 << -1 << 0 << false << 0 << 0;
    QTest::newRow("I-beams, a cell selected") << 1 << 3 << 2 << false << 0 << 0;
    QTest::newRow("I-beams, a designation selected, focus") << 1 << 1 << 0 << true << 0 << 0;
    QTest::newRow("I-beams, scrolled down") << 1 << 12 << 4 << false << 0 << 95;
    QTest::newRow("H-beams, an elided cell") << 2 << -1 << 0 << false << 60 << 0;
    QTest::newRow("H-beams, the elided number selected") << 2 << 6 << 3 << false << 60 << 0;
    QTest::newRow("H-beams, the elided cell selected, focus") << 2 << 4 << 4 << true << 150 << 0;
    QTest::newRow("pipes") << 3 << -1 << 0 << false << 0 << 0;
    QTest::newRow("pipes, scrolled both ways, a cell selected") << 3 << 9 << 7 << false << 333 << 200;
    QTest::newRow("pipes, selected with focus") << 3 << 2 << 3 << true << 100 << 0;
}

// The view of the case in the current _data row, loaded, selected and scrolled.
void TestTablePaint::showCase(VelSMDataViewWidget& view)
{
    QFETCH(int, nSubType);
    QFETCH(int, nRow);
    QFETCH(int, nColumn);
    QFETCH(bool, bFocus);
    QFETCH(int, nScrollX);
    QFETCH(int, nScrollY);

    view.resize(458, 365);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* pTable = view.findChild<VelTableView*>();
    QVERIFY(pTable);
    view.loadDisplayData(nSubType);
    if (nRow >= 0)
        pTable->setCurrentIndex(pTable->model()->index(nRow, nColumn));
    if (bFocus) {
        view.activateWindow();
        pTable->setFocus();
        QTRY_VERIFY(pTable->hasFocus());
    }
    pTable->horizontalScrollBar()->setValue(nScrollX);
    pTable->verticalScrollBar()->setValue(nScrollY);
}

void TestTablePaint::samePixels()
{
    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    showCase(view);
    if (QTest::currentTestFailed())
        return;
    auto* pTable = view.findChild<VelTableView*>();
    QVERIFY(qobject_cast<VelTableCellDelegate*>(pTable->itemDelegate()));
    QCOMPARE(pTable->frozenColumnView()->itemDelegate(), pTable->itemDelegate());

    const QImage painted = pTable->grab().toImage();
    QStyledItemDelegate standard;
    pTable->setItemDelegate(&standard);
    pTable->frozenColumnView()->setItemDelegate(&standard);
    const QImage expected = pTable->grab().toImage();
    QCOMPARE(painted.size(), expected.size());
    if (painted != expected) {
        painted.save(QStringLiteral("tablepaint-delegate.png"));
        expected.save(QStringLiteral("tablepaint-standard.png"));
        QFAIL("the table's cells differ from the standard painting (tablepaint-*.png)");
    }
}

void TestTablePaint::gridHeadersAndBarsAsQtDraws_data()
{
    samePixels_data();
}

// The grid filled pixel by pixel where Qt's own solid grid draws its lines, the
// header labels drawn from kept layouts as the style draws them (bold for the current
// cell's sections, elided, with the sort indicator), and the scroll bars from kept
// pictures as the style draws them.
void TestTablePaint::gridHeadersAndBarsAsQtDraws()
{
    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    showCase(view);
    if (QTest::currentTestFailed())
        return;
    auto* pTable = view.findChild<VelTableView*>();
    pTable->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    const QImage painted = pTable->grab().toImage();
    pTable->setGridStyle(Qt::SolidLine);
    pTable->frozenColumnView()->setGridStyle(Qt::SolidLine);
    QVERIFY2(sameImages(painted, pTable->grab().toImage(), QStringLiteral("tablegrid")),
        "the table's grid differs from Qt's own (tablegrid-*.png)");

    const QList<QHeaderView*> headers { pTable->horizontalHeader(), pTable->verticalHeader(),
        pTable->frozenColumnView()->horizontalHeader() };
    QVERIFY(qobject_cast<KeptTextStyle*>(headers.first()->style()));
    for (QHeaderView* pHeader : headers)
        pHeader->setStyle(nullptr);
    QCOMPARE(headers.first()->style(), QApplication::style());
    QVERIFY2(sameImages(painted, pTable->grab().toImage(), QStringLiteral("tableheaders")),
        "the table's header labels differ from the style's own (tableheaders-*.png)");

    // The scroll bars from pictures kept per state: at the other end, then as shown
    // before, with a picture kept from the first paint.
    const QList<QScrollBar*> bars { pTable->horizontalScrollBar(), pTable->verticalScrollBar() };
    auto* pBarStyle = qobject_cast<KeptScrollBarStyle*>(bars.first()->style());
    QVERIFY(pBarStyle);
    QVector<int> shown;
    for (QScrollBar* pBar : bars)
        shown.append(pBar->value());
    for (const bool bOtherEnd : { true, false }) {
        for (int i = 0; i < bars.size(); ++i)
            bars.at(i)->setValue(!bOtherEnd ? shown.at(i) : shown.at(i) > 0 ? 0 : bars.at(i)->maximum());
        const QImage kept = pTable->grab().toImage();
        for (QScrollBar* pBar : bars)
            pBar->setStyle(nullptr);
        QVERIFY2(sameImages(kept, pTable->grab().toImage(), QStringLiteral("tablebars")),
            "the table's scroll bars differ from the style's own (tablebars-*.png)");
        for (QScrollBar* pBar : bars)
            pBar->setStyle(pBarStyle);
    }
}

// The columns are sized by their labels' sizes, kept per label: as Qt's own header
// measures them, also after the font, the sort indicator or the table changes.
void TestTablePaint::labelSizesAsQtMeasures()
{
    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    view.resize(458, 365);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* pTable = view.findChild<VelTableView*>();
    QVERIFY(pTable);
    QHeaderView* pHeader = pTable->horizontalHeader();
    QHeaderView plain(Qt::Horizontal);
    plain.setModel(pTable->model());
    const auto compare = [&](const char* pWhen) {
        plain.setFont(pHeader->font());
        plain.setSortIndicatorShown(pHeader->isSortIndicatorShown());
        for (int c = 0; c < pTable->model()->columnCount(); ++c)
            QVERIFY2(pHeader->sectionSizeHint(c) == plain.sectionSizeHint(c),
                qPrintable(QStringLiteral("%1, column %2").arg(QLatin1String(pWhen)).arg(c)));
    };
    for (const int nSubType : { 1, 2, 3, 1 }) {
        view.loadDisplayData(nSubType);
        compare("loaded");
    }
    pHeader->setSortIndicatorShown(false);
    compare("without the sort indicator");
    QFont font = pHeader->font();
    font.setPointSize(font.pointSize() + 3);
    pHeader->setFont(font);
    compare("in a larger font");
}

// The remark and tip lines below the table, drawn from kept layouts, as the style
// draws them: a remark that fits, one elided to its line, and none.
void TestTablePaint::sameLines()
{
    // The two lines of a view: the labels its breadth, one below the other.
    const auto linesOf = [](VelSMDataViewWidget& view) {
        QList<QLabel*> lines = view.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [&view](const QLabel* pLabel) { return pLabel->width() != view.width(); }),
            lines.end());
        return lines;
    };
    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    VelSMDataViewWidget styled(nullptr, &m_dataMgr);
    for (VelSMDataViewWidget* pView : { &view, &styled }) {
        pView->resize(458, 365);
        pView->show();
        QVERIFY(QTest::qWaitForWindowExposed(pView));
    }
    const QList<QLabel*> lines = linesOf(view);
    const QList<QLabel*> styledLines = linesOf(styled);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(styledLines.size(), 2);
    for (QLabel* pLine : styledLines)
        pLine->setStyle(QApplication::style());
    for (const int nSubType : { 1, 2, 3 }) {
        view.loadDisplayData(nSubType);
        styled.loadDisplayData(nSubType);
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.at(i)->text(), styledLines.at(i)->text());
            QVERIFY2(sameImages(lines.at(i)->grab().toImage(), styledLines.at(i)->grab().toImage(),
                         QStringLiteral("tableline")),
                qPrintable(
                    QStringLiteral("\"%1\" differs from the style's own (tableline-*.png)").arg(lines.at(i)->text())));
        }
    }
}

void TestTablePaint::oneLoadOnePaint_data()
{
    QTest::addColumn<int>("nFirst");
    QTest::addColumn<int>("nSubType");
    QTest::newRow("I-beams after pipes") << 3 << 1;
    QTest::newRow("pipes after H-beams") << 2 << 3;
    QTest::newRow("H-beams again") << 2 << 2;
}

// A new table paints the table and its frozen column once each, not once and then
// again right of each resized column.
void TestTablePaint::oneLoadOnePaint()
{
    QFETCH(int, nFirst);
    QFETCH(int, nSubType);

    VelSMDataViewWidget view(nullptr, &m_dataMgr);
    view.resize(458, 365);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* pTable = view.findChild<VelTableView*>();
    QVERIFY(pTable);
    view.loadDisplayData(nFirst);
    QTest::qWait(20);
    const QImage before = pTable->grab().toImage();

    PaintCounter tablePaints(pTable->viewport());
    PaintCounter frozenPaints(pTable->frozenColumnView()->viewport());
    view.loadDisplayData(nSubType);
    QTest::qWait(50);
    QCOMPARE(tablePaints.count(), 1);
    QCOMPARE(frozenPaints.count(), 1);
    // What it painted is the new table, laid out.
    const QImage shown = pTable->grab().toImage();
    if (nFirst != nSubType)
        QVERIFY(shown != before);
    QCOMPARE(pTable->frozenColumnView()->columnWidth(0), pTable->columnWidth(0));
    QCOMPARE(pTable->frozenColumnView()->width(), pTable->columnWidth(0));
}

TESSALY_TEST_MAIN(TestTablePaint)
#include "tst_tablepaint.moc"
