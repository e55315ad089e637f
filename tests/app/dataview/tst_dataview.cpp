// The normative table view: loading, filtering through the search row, the
// no-data hint, copying cells, against a fake library.
#include "CommunitySite.h"
#include "FakeCommonIntf.h"
#include "InputMethod.h"
#include "ModalBoxCatcher.h"
#include "OpenedLinks.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelCommonIntf.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

namespace {

// This label and the cell text below have to stay wider than VelTableView::maxColumnWidth():
// columnWidths() expects column 4 to be exactly that wide, and toolTips() expects both texts back
// whole.
const QString kLongLabel = QStringLiteral("公称截面面积与其他说明(mm²)");
const QString kLongCell = QStringLiteral("这一格的文字比一列所能容下的最大宽度还要长得多");

// Sub-type 103: a table wider and longer than the view, with long designations, a
// symbol the catalogue explains (column 2), a label and a cell (row 5, column 4)
// longer than any column may grow.
QList<QStringList> wideRows()
{
    QList<QStringList> rows;
    for (int i = 0; i < 40; ++i) {
        // Columns 0 to 4 are set here and the inner loop appends 5 to 13, which gives the 14 cells
        // that match the labels in fillCatalogue(). Row 2 starts "HN1000×300×19×36", "102",
        // "74.5", "2".
        QStringList row { i == 2 ? QStringLiteral("HN1000×300×19×36") : QStringLiteral("TW%1×12").arg(i),
            QString::number(100 + i), QStringLiteral("%1.5").arg(i * 37), QString::number(i % 3), QString() };
        // Row 5 alone gets the long text. Row 6 keeps a short one, which toolTips() needs for its
        // short cell under a long label.
        row[4] = i == 5 ? kLongCell : QStringLiteral("注");
        for (int c = 5; c < 14; ++c)
            row << QString::number(c * 1000 + i);
        rows << row;
    }
    return rows;
}

// Profile 10 has the related welded item 1, profile 11 none. Sub-type 102 holds
// 1000 rows, more than the SQL model reads in one batch.
void fillCatalogue(FakeCommonIntf& library)
{
    library.addSection(1, 0, QStringLiteral("H型钢"), 1, QStringLiteral("/h.png"));
    library.addSection(10, 1, QStringLiteral("工字钢"), 1, QStringLiteral("/i.png"));
    library.addSection(11, 1, QStringLiteral("槽钢"), 2, QStringLiteral("/u.png"));
    library.addSubType(100, 10, QStringLiteral("热轧工字钢"), 1);
    library.addSubType(101, 10, QStringLiteral("空表"), 2);
    library.addSubType(102, 11, QStringLiteral("长表"), 1);
    // This link decides which hint a failed search shows: with profile 10 the welded item is
    // offered and weldLinkJumps() expects the ID 1, with profile 11 the upload message appears
    // instead.
    library.setWeldId(10, 1);
    const QStringList labels { QStringLiteral("型号"), QStringLiteral("h(mm)") };
    // The designations overlap on purpose of the searches: "25" lies in "I25b" and in "25×4", "I2"
    // in two rows. The second column holds numbers such as "200" that must not count as a hit.
    library.addNormTable(100, labels,
        { { QStringLiteral("20×3"), QStringLiteral("200") }, { QStringLiteral("I20a"), QStringLiteral("20") },
            { QStringLiteral("I25b"), QStringLiteral("250") }, { QStringLiteral("25×4"), QStringLiteral("30") } },
        QStringLiteral("GB/T 706 摘录"));
    // Without rows even an empty search has nothing to show, which is how noDataHint() reaches the
    // hint with no text typed.
    library.addNormTable(101, labels, {}, QStringLiteral("R101"));
    // The repetition applies to the first literal only, so the remark is long and still ends in
    // the density text once, by which longRemarkEnds() finds its label.
    library.addNormTable(104, labels, { { QStringLiteral("20×3"), QStringLiteral("200") } },
        QStringLiteral("按GB/T 17395-2008尺寸计算(现行2024版)，结构常用规格，").repeated(2)
            + QStringLiteral("密度7.85 g/cm³"));
    QList<QStringList> longTable;
    // Each designation carries its own number in the second column, so a test can tell that a
    // filtered row kept its cells together: "S999" must stand beside "999".
    for (int i = 0; i < 1000; ++i)
        longTable.append({ QStringLiteral("S%1").arg(i), QString::number(i) });
    library.addNormTable(102, labels, longTable);
    QStringList wideLabels { QStringLiteral("型号"), QStringLiteral("H(mm)"), QStringLiteral("Wx(cm³)"),
        QStringLiteral("n"), kLongLabel };
    for (int c = 5; c < 14; ++c)
        wideLabels << QStringLiteral("C%1").arg(c);
    // The last argument holds the meanings by column. Only index 2 has a text, so "Wx(cm³)" is the
    // one label here with an explanation to show.
    library.addNormTable(103, wideLabels, wideRows(), QString(), { QString(), QString(), QStringLiteral("截面模数") });
}

// Stands in for the system browser.
const QString kCopyTip = QStringLiteral("小贴士：双击或者ctrl+c可以复制数据哦~");
// Both tips begin with "小贴士", the prefix by which tipLabel() finds the label whichever of the two
// it shows. A change to that prefix has to be made there too.
const QString kCopiedTip = QStringLiteral("小贴士：数据已复制到剪切板");

} // namespace

// Qt Test runs the private slots as tests, with a slot ending in _data supplying the rows for its
// namesake. Around each row it calls init() and cleanup(), so a view lives for one row, while the
// library and the data manager are shared by the whole run.
class TestDataView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void load();
    void filter_data();
    void filter();
    void noDataHint_data();
    void noDataHint();
    void weldLinkJumps();
    void uploadLinkOpensBrowser();
    void hintFrame();
    void allRowsKept_data();
    void allRowsKept();
    void fromTheFirstCell_data();
    void fromTheFirstCell();
    void doubleClickCopies();
    void ctrlCCopies_data();
    void ctrlCCopies();
    void searchIsOneReset_data();
    void searchIsOneReset();
    void loadIsOneReset();
    void tipBackOnLoad_data();
    void tipBackOnLoad();
    void weldLinkOnOneLine_data();
    void weldLinkOnOneLine();
    void columnWidths();
    void frozenColumn_data();
    void frozenColumn();
    void frozenColumnClicks();
    void noCellUnderFrozenColumn();
    void toolTips_data();
    void toolTips();
    void toolTipShown();
    void explainedLabel_data();
    void explainedLabel();
    void fullWidthSearch_data();
    void fullWidthSearch();
    void longRemarkEnds();

private:
    void search(const QString& strText);
    QStringList visibleRows() const;
    QLabel* tipLabel() const;

    // m_dataMgr is constructed with the address of m_library, so the library stays declared before
    // it: members are built in this order and destroyed in reverse.
    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };

    // The test owns the view from init() to cleanup(). The three pointers below it are found
    // inside the view, die with it and are set anew by the next init().
    VelSMDataViewWidget* m_pView = nullptr;
    VelTableView* m_pTable = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMDataViewFindNoDataWidget* m_pHint = nullptr;
};

void TestDataView::initTestCase()
{
    // Filled once for the whole run. The tests read this catalogue through the view and do not add
    // to it, so their order does not matter to its content.
    fillCatalogue(m_library);
}

void TestDataView::init()
{
    m_pView = new VelSMDataViewWidget(nullptr, &m_dataMgr);
    // The scrolling tests depend on a small view: 40 rows of 30 pixels take 1200 pixels, far more
    // than the 365 of the height, so the vertical scroll bar has a range.
    m_pView->resize(458, 365);
    m_pView->show();
    m_pTable = m_pView->findChild<VelTableView*>();
    m_pLineEdit = m_pView->findChild<VelSMLineEdit*>();
    m_pHint = m_pView->findChild<VelSMDataViewFindNoDataWidget*>();
    // A failed check in init() makes Qt Test skip the test function, so the tests can use the
    // three pointers without checking them again.
    QVERIFY(m_pTable && m_pLineEdit && m_pHint);
    // Drops whatever was traced up to here, so that a test sees the events of its own actions.
    UsageTraceRecorder::clear();
}

void TestDataView::cleanup()
{
    // The child widgets go with the view. The view was given the address of m_dataMgr, which is a
    // member of the test and outlives it.
    delete m_pView;
    m_pView = nullptr;
}

void TestDataView::search(const QString& strText)
{
    // setText() replaces whatever the box holds, the hint included, and the Return key then starts
    // the search. On a table with rows, an empty or blank text is the way back to the full list.
    m_pLineEdit->setText(strText);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
}

QStringList TestDataView::visibleRows() const
{
    QStringList rows;
    for (int r = 0; r < m_pTable->model()->rowCount(); ++r) {
        // A row has to be unhidden and of the full height of 30 to count, so a row squeezed flat
        // is left out as well. The result lists the first cells in model order and says nothing
        // about whether the table itself is hidden.
        if (!m_pTable->isRowHidden(r) && m_pTable->rowHeight(r) == 30)
            rows << m_pTable->model()->index(r, 0).data().toString();
    }
    return rows;
}

QLabel* TestDataView::tipLabel() const
{
    // Only direct children of the view are searched, which leaves out labels nested in the hint
    // widget. Without a label that starts with the prefix the result is null.
    for (QLabel* pLabel : m_pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pLabel->text().startsWith(QStringLiteral("小贴士")))
            return pLabel;
    }
    return nullptr;
}

void TestDataView::load()
{
    ModalBoxCatcher catcher;
    // Puts a text into the box before any table is loaded. The load has to replace it by the
    // search hint and must not filter by it: "20×3" and "25×4" do not contain "I2" and are still
    // expected.
    search(QStringLiteral("I2"));
    m_pView->loadDisplayData(100);
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(m_pLineEdit->text(), VelSMLineEdit::searchHint());
    QCOMPARE(visibleRows(),
        (QStringList {
            QStringLiteral("20×3"), QStringLiteral("I20a"), QStringLiteral("I25b"), QStringLiteral("25×4") }));
    const QAbstractItemModel* pModel = m_pTable->model();
    QCOMPARE(pModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("型号"));
    QCOMPARE(pModel->headerData(1, Qt::Horizontal).toString(), QStringLiteral("h(mm)"));
    bool bRemarkShown = false;
    // The remark label is reached by its text, so the check holds for any direct child label that
    // shows exactly this remark.
    for (QLabel* pLabel : m_pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        bRemarkShown = bRemarkShown || pLabel->text() == QStringLiteral("GB/T 706 摘录");
    QVERIFY(bRemarkShown);
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
}

void TestDataView::filter_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expectedRows");
    // The text expected in the usage trace is the one searched for after trimming and replacing,
    // not the one typed: "  20*3 " is traced as "20×3".
    QTest::addColumn<QString>("strTracedText");

    const QStringList all { QStringLiteral("20×3"), QStringLiteral("I20a"), QStringLiteral("I25b"),
        QStringLiteral("25×4") };
    QTest::newRow("blanks trimmed, * as ×")
        << QStringLiteral("  20*3 ") << QStringList { QStringLiteral("20×3") } << QStringLiteral("20×3");
    QTest::newRow("x as ×") << QStringLiteral("20x3") << QStringList { QStringLiteral("20×3") }
                            << QStringLiteral("20×3");
    // "5X4" turns into "5×4", which lies inside "25×4". The hit in the middle of the cell shows
    // that the text need not start there.
    QTest::newRow("X as ×") << QStringLiteral("5X4") << QStringList { QStringLiteral("25×4") } << QStringLiteral("5×4");
    // search() sets this text directly, without an input method, so the conversion to ASCII digits
    // cannot rest on the input method path that fullWidthSearch() takes.
    QTest::newRow("full-width forms however they came in, Ｘ as ×")
        << QStringLiteral("２０Ｘ３") << QStringList { QStringLiteral("20×3") } << QStringLiteral("20×3");
    QTest::newRow("× as typed") << QStringLiteral("20×") << QStringList { QStringLiteral("20×3") }
                                << QStringLiteral("20×");
    // Case is ignored in the comparison only: the trace keeps "i2" as typed.
    QTest::newRow("lower case finds upper case")
        << QStringLiteral("i2") << QStringList { QStringLiteral("I20a"), QStringLiteral("I25b") }
        << QStringLiteral("i2");
    QTest::newRow("anywhere in the first cell")
        << QStringLiteral("25") << QStringList { QStringLiteral("I25b"), QStringLiteral("25×4") }
        << QStringLiteral("25");
    QTest::newRow("blank text shows every row") << QStringLiteral("   ") << all << QString();
    // The hint is ordinary text in the box, so it has to be recognised and treated as an empty
    // search, in the rows shown as well as in the trace.
    QTest::newRow("untouched hint shows every row") << VelSMLineEdit::searchHint() << all << QString();
}

void TestDataView::filter()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expectedRows);
    QFETCH(QString, strTracedText);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("I25")); // a narrower earlier search must not leave rows hidden
    // Drops the event of the "I25" search, so that exactly one event is left to compare.
    UsageTraceRecorder::clear();
    search(strTyped);
    QCOMPARE(visibleRows(), expectedRows);
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
    // The recorder joins the event and its details with "|". For "  20*3 " the entry ends in
    // "|20×3|", the last detail being empty.
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList { QStringLiteral("Tessakit/数据搜索|") + strTracedText + QStringLiteral("|") });
}

void TestDataView::noDataHint_data()
{
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<int>("nXingCaiID");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<bool>("bWeldText");
    // Compared only when bWeldText is true. The rows that expect the upload message leave it
    // empty, since that wording is fixed in noDataHint().
    QTest::addColumn<QString>("strSecondText");

    const QString strNotRolled = QStringLiteral("啊哦~您的数据可能不是国家规范的型材，试试焊接H型钢吧~");
    // The x becomes × before the comparison, so "×200" is looked for, which no designation in the
    // catalogue contains.
    QTest::newRow("value only in another column, related weld")
        << 100 << 10 << QStringLiteral("x200") << true << strNotRolled;
    QTest::newRow("no related weld: upload message") << 100 << 11 << QStringLiteral("9999") << false << QString();
    QTest::newRow("no category set yet: upload message") << 100 << -1 << QStringLiteral("9999") << false << QString();
    QTest::newRow("empty table, empty search") << 101 << 10 << QString() << true << strNotRolled;
    QTest::newRow("empty table, any search") << 101 << 11 << QStringLiteral("9999") << false << QString();
    // A designation of another table: the way there instead, and the welded item after it.
    QTest::newRow("found in another table, related weld")
        << 100 << 10 << QStringLiteral("s200") << true << QStringLiteral("在长表中找到S200\n或试试焊接H型钢吧~");
    // "I20" begins "I20a" in table 100 while the empty table 101 is loaded. Profile 11 has no
    // welded item, so the message ends after the designation found.
    QTest::newRow("found in another table, no related weld")
        << 101 << 11 << QStringLiteral("I20") << true << QStringLiteral("在热轧工字钢中找到I20a");
    // "0a" lies inside "I20a" but does not begin it. Within the loaded table that would be a hit;
    // in the other tables it must not be.
    QTest::newRow("only contained in another table: not found")
        << 101 << 11 << QStringLiteral("0a") << false << QString();
}

void TestDataView::noDataHint()
{
    QFETCH(int, nSubTypeID);
    QFETCH(int, nXingCaiID);
    QFETCH(QString, strTyped);
    QFETCH(bool, bWeldText);
    QFETCH(QString, strSecondText);
    // With -1 the slot is not called. As each row starts with a new view, that view has then not
    // been told of any profile.
    if (nXingCaiID != -1)
        m_pView->slotCurrentXingCaiID(nXingCaiID);
    // The title is set in every row, also where no welded item is related, so a title alone must
    // not bring up the weld message.
    m_pView->slotRelatedHanJieTitle(QStringLiteral("焊接H型钢"));
    m_pView->loadDisplayData(nSubTypeID);
    search(strTyped);
    QVERIFY(m_pTable->isHidden());
    QVERIFY(!m_pHint->isHidden());
    QTextBrowser* pFirst = m_pHint->firstTextView();
    QTextBrowser* pSecond = m_pHint->secondTextView();
    // Exactly one of the two messages may show, so the two hidden states are always opposite.
    QCOMPARE(pFirst->isHidden(), bWeldText);
    QCOMPARE(pSecond->isHidden(), !bWeldText);
    if (bWeldText) {
        // Word joiners (U+2060) keep the name on one line.
        QCOMPARE(pSecond->toPlainText().remove(QChar(0x2060)), strSecondText);
        // The "###" link belongs to the offer of the welded item, whose sentence ends in "~".
        // "在热轧工字钢中找到I20a" makes no such offer and must come without that link.
        QCOMPARE(pSecond->toHtml().contains(QStringLiteral("href=\"###\"")), strSecondText.endsWith(QLatin1Char('~')));
    } else {
        QCOMPARE(pFirst->toPlainText(),
            QStringLiteral("啊哦~你要搜索的数据暂时没有收录哦，如果您有该数据，可点击此处上传 哦~"));
        // The link is looked for by its path alone; uploadLinkOpensBrowser() compares the complete
        // address.
        QVERIFY(pFirst->toHtml().contains(QStringLiteral("/bbstopic.aspx?Tid=617")));
    }

    // The next successful search, or the next load, brings the table back.
    m_pView->loadDisplayData(100);
    // Table 100 has rows and the load drops the search text, so the load alone has to bring the
    // table back, with no further search.
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
}

void TestDataView::weldLinkJumps()
{
    m_pView->slotCurrentXingCaiID(10);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("nothing"));
    QSignalSpy jump(m_pView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID);
    // Emits the browser's signal directly, so this covers the way from the link to the jump
    // without depending on where the link is laid out. The real mouse click is covered by
    // uploadLinkOpensBrowser().
    emit m_pHint->secondTextView()->anchorClicked(QUrl(QStringLiteral("###")));
    QCOMPARE(jump.count(), 1);
    // The ID comes from setWeldId(10, 1): the signal carries the welded item, not the profile 10
    // that was set.
    QCOMPARE(jump.first().first().toInt(), 1);
}

void TestDataView::uploadLinkOpensBrowser()
{
    // The program's one opener receives it.
    const OpenedLinks opened;
    m_pView->slotCurrentXingCaiID(11);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("nothing"));
    QTextBrowser* pFirst = m_pHint->firstTextView();
    QVERIFY(!pFirst->isHidden());
    QSignalSpy jump(m_pView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID);

    // find() returns a cursor that selects the match, or a null cursor if the message no longer
    // contains these words.
    QTextCursor link = pFirst->document()->find(QStringLiteral("此处上传"));
    QVERIFY(!link.isNull());
    // One character past the start, the cursor rectangle lies between the first two characters of
    // the link. At the start itself the click could land on its edge.
    link.setPosition(link.selectionStart() + 1);
    const QPoint at = pFirst->cursorRect(link).center();
    // cursorRect() is in viewport coordinates, and the viewport is where a text browser receives
    // its mouse events, so the click goes there and not to the browser widget.
    QTest::mouseClick(pFirst->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(opened.urls().size(), 1);
    QCOMPARE(opened.urls().first().toString(), CommunitySite::baseUrl() + QStringLiteral("/bbstopic.aspx?Tid=617"));
    // The upload link must not be taken for the weld link, which would make the view jump to a
    // welded item.
    QCOMPARE(jump.count(), 0);
    // A text browser that followed the link itself would replace its content. The message still
    // being there shows that the link was only passed on.
    QVERIFY(pFirst->toPlainText().contains(QStringLiteral("此处上传")));
    QVERIFY(!m_pHint->isHidden());
}

void TestDataView::hintFrame()
{
    // As the table view shows it: one of the two messages.
    for (bool bFirst : { true, false }) {
        VelSMDataViewFindNoDataWidget hint;
        // Sets which message shows before the widget is shown, as the frame has to look the same
        // with either of them.
        hint.firstTextView()->setVisible(bFirst);
        hint.secondTextView()->setVisible(!bFirst);
        hint.show();
        QImage image(hint.size(), QImage::Format_ARGB32);
        // Red occurs neither in the frame nor in the background, so a pixel the widget leaves
        // unpainted fails both comparisons below.
        image.fill(Qt::red);
        hint.render(&image);
        const int w = hint.width();
        const int h = hint.height();
        // Coordinates run from 0 to w - 1 and h - 1, so these points are the outermost pixels: the
        // middle of each side and two opposite corners. The message views must not cover the frame
        // there.
        for (const QPoint& edge : { QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1),
                 QPoint(0, h / 2), QPoint(w - 1, h - 1) })
            QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
        // One pixel further in it must already be white, which fixes the frame at a width of one
        // pixel.
        for (const QPoint& inside : { QPoint(1, 1), QPoint(w / 2, 1), QPoint(w - 2, h - 2), QPoint(30, h / 2) })
            QCOMPARE(image.pixelColor(inside), QColor(Qt::white));
    }
}

void TestDataView::allRowsKept_data()
{
    QTest::addColumn<bool>("bInitSection");
    QTest::newRow("right after the load") << false;
    QTest::newRow("after the picture has reopened the database") << true;
}

void TestDataView::allRowsKept()
{
    QFETCH(bool, bInitSection);
    m_pView->loadDisplayData(102);
    // Reopening the database ends queries still under way. A model that had read only its first
    // batch would then be stuck with it, so the load has to have read all 1000 rows before this
    // point.
    if (bInitSection) {
        // The bottom panel loads the profile's picture after every table load.
        VelHanJieWidget* pPicture = m_dataMgr.createSectionImage(m_pView);
        QVERIFY(pPicture);
        pPicture->initSection(11);
    }
    QCOMPARE(m_pTable->model()->rowCount(), 1000);
    QCOMPARE(visibleRows().size(), 1000);
    // "S999" is the last row, beyond any first batch, so finding it shows that the search covers
    // the whole table.
    search(QStringLiteral("S999"));
    QCOMPARE(visibleRows(), QStringList { QStringLiteral("S999") });
    // Row 0 of the model is now the hit itself: the model has been narrowed, rather than rows
    // hidden in the view.
    QCOMPARE(m_pTable->model()->index(0, 1).data().toString(), QStringLiteral("999"));
    QVERIFY(m_pHint->isHidden());
}

void TestDataView::fromTheFirstCell_data()
{
    QTest::addColumn<QString>("strSearch"); // empty: the sub-type is loaded again
    QTest::addColumn<QString>("strFirstRow");
    QTest::newRow("a new table") << QString() << QStringLiteral("S0");
    // "S9" matches S9, S90 to S99 and S900 to S999, 111 rows or 3330 pixels. The result is still
    // longer than the view, so the scroll bar does not return to 0 merely for lack of a range.
    QTest::newRow("a search") << QStringLiteral("S9") << QStringLiteral("S9");
}

void TestDataView::fromTheFirstCell()
{
    // The user has scrolled to the end of a long table and then loads a table or
    // searches: what is shown starts at its first row and column, not where the
    // table was left.
    QFETCH(QString, strSearch);
    QFETCH(QString, strFirstRow);
    m_pView->loadDisplayData(102);
    // A column of 600 pixels is wider than the 458 of the view, which gives the horizontal scroll
    // bar a range although the table has just two columns.
    m_pTable->setColumnWidth(0, 600);
    for (QScrollBar* pBar : { m_pTable->verticalScrollBar(), m_pTable->horizontalScrollBar() }) {
        // The ranges are computed when the view is laid out, which may wait for the event loop, so
        // the check is repeated until they exist.
        QTRY_VERIFY(pBar->maximum() > 0);
        pBar->setValue(pBar->maximum());
    }
    if (strSearch.isEmpty())
        m_pView->loadDisplayData(102);
    else
        search(strSearch);
    QCOMPARE(m_pTable->verticalScrollBar()->value(), 0);
    QCOMPARE(m_pTable->horizontalScrollBar()->value(), 0);
    // The position of the bars alone could agree while the content is off, so the cell actually at
    // the top left corner is compared as well, by index and by text.
    QCOMPARE(m_pTable->indexAt(QPoint(1, 1)), m_pTable->model()->index(0, 0));
    QCOMPARE(m_pTable->indexAt(QPoint(1, 1)).data().toString(), strFirstRow);
}

void TestDataView::doubleClickCopies()
{
    m_pView->loadDisplayData(100);
    // A known text beforehand makes the later comparison prove that the copy took place.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QRect cell = m_pTable->visualRect(m_pTable->model()->index(0, 0));
    // A single click makes the cell current and must leave the tip inviting to copy.
    QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(tipLabel()->text(), kCopyTip);
    QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("20×3"));
    QCOMPARE(tipLabel()->text(), kCopiedTip);

    // Another cell becomes current: the tip goes back.
    const QRect next = m_pTable->visualRect(m_pTable->model()->index(1, 1));
    QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, next.center());
    QCOMPARE(tipLabel()->text(), kCopyTip);
    // The second copy comes from another row and column, so "20" shows that the cell clicked is
    // copied, not the first cell of its row.
    QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, next.center());
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("20"));
}

void TestDataView::ctrlCCopies_data()
{
    QTest::addColumn<int>("nModifiers");
    QTest::addColumn<QString>("strCopied");
    // Two lines of cells parted by tabs, the labels first, each line ended by a newline. The row
    // is that of the current cell (2, 1), whose own text is "250".
    const QString strRow = QStringLiteral("型号\th(mm)\nI25b\t250\n");
    QTest::newRow("Ctrl+C: the cell") << int(Qt::ControlModifier) << QStringLiteral("250");
    QTest::newRow("Ctrl+Shift+C: the row with its labels") << int(Qt::ControlModifier | Qt::ShiftModifier) << strRow;
    QTest::newRow("Ctrl+Alt+C: the cell") << int(Qt::ControlModifier | Qt::AltModifier) << QStringLiteral("250");
    // Beside Ctrl, Shift chooses the row instead of the cell and Alt makes no difference.
    QTest::newRow("Ctrl+Shift+Alt+C: the row")
        << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << strRow;
    // An empty expected text means that nothing is copied: ctrlCCopies() then expects the
    // clipboard and the tip unchanged.
    QTest::newRow("Alt+C: nothing") << int(Qt::AltModifier) << QString();
}

void TestDataView::ctrlCCopies()
{
    QFETCH(int, nModifiers);
    QFETCH(QString, strCopied);
    const bool bCopies = !strCopied.isEmpty();
    m_pView->loadDisplayData(100);
    m_pTable->setFocus();
    m_pTable->setCurrentIndex(m_pTable->model()->index(2, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(m_pTable, Qt::Key_C, Qt::KeyboardModifiers(nModifiers));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), bCopies ? strCopied : QStringLiteral("before"));
    QCOMPARE(tipLabel()->text(), bCopies ? kCopiedTip : kCopyTip);
    // Another cell becoming current puts the tip back after a copy by key, as doubleClickCopies()
    // shows for the mouse.
    m_pTable->setCurrentIndex(m_pTable->model()->index(0, 0));
    QCOMPARE(tipLabel()->text(), kCopyTip);
}

void TestDataView::searchIsOneReset_data()
{
    QTest::addColumn<QString>("strTyped");
    // The numbers are the row labels counted from 1 in the unfiltered table. "25" hits the third
    // and the fourth row, so "3" and "4" are expected, not "1" and "2".
    QTest::addColumn<QStringList>("expectedNumbers");
    QTest::newRow("two rows of four") << QStringLiteral("25")
                                      << QStringList { QStringLiteral("3"), QStringLiteral("4") };
    QTest::newRow("one row") << QStringLiteral("20x3") << QStringList { QStringLiteral("1") };
    QTest::newRow("cleared") << QString()
                             << QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4") };
}

void TestDataView::searchIsOneReset()
{
    // The model filters: one reset, no row hidden in the header, one row height for all;
    // each row keeps its number in the table.
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expectedNumbers);
    m_pView->loadDisplayData(100);
    // Starts from a table already narrowed to two rows, so each search, the cleared one included,
    // has to go from one result to another.
    search(QStringLiteral("I2"));
    const QAbstractItemModel* pModel = m_pTable->model();
    // The spies are attached after the first search and so count the second one alone.
    QSignalSpy resets(pModel, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(pModel, &QAbstractItemModel::rowsRemoved);
    QSignalSpy layouts(pModel, &QAbstractItemModel::layoutChanged);
    search(strTyped);
    QCOMPARE(resets.count(), 1);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals came.
    QCOMPARE(inserted.count() + removed.count() + layouts.count(), 0);
    QCOMPARE(pModel->rowCount(), expectedNumbers.size());
    QHeaderView* pRows = m_pTable->verticalHeader();
    // Hidden rows would show that the view filters instead of the model, which visibleRows() alone
    // cannot tell apart.
    QCOMPARE(pRows->hiddenSectionCount(), 0);
    QCOMPARE(pRows->defaultSectionSize(), 30);
    QStringList numbers;
    for (int r = 0; r < pModel->rowCount(); ++r) {
        QCOMPARE(m_pTable->rowHeight(r), 30);
        numbers << pModel->headerData(r, Qt::Vertical).toString();
    }
    QCOMPARE(numbers, expectedNumbers);
}

void TestDataView::loadIsOneReset()
{
    // The rows are read once, all of them, inside the one reset of the load.
    m_pView->loadDisplayData(100);
    search(QStringLiteral("I2"));
    // The same model object has to survive the load. If the view put a new one in its place, the
    // spies on the old one would miss the reset.
    const QAbstractItemModel* pModel = m_pTable->model();
    QSignalSpy resets(pModel, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(pModel, &QAbstractItemModel::rowsInserted);
    m_pView->loadDisplayData(102);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(pModel->rowCount(), 1000);
    // A model with more to fetch would be asked for it while the user scrolls, after the reset and
    // by way of inserted rows.
    QVERIFY(!pModel->canFetchMore(QModelIndex()));
}

void TestDataView::tipBackOnLoad_data()
{
    QTest::addColumn<bool>("bDoubleClick"); // otherwise Ctrl+C
    QTest::addColumn<int>("nThenLoad"); // 0: a search instead
    QTest::addColumn<bool>("bCopiedTip");
    QTest::newRow("double-click, another sub-type") << true << 102 << false;
    QTest::newRow("Ctrl+C, another sub-type") << false << 102 << false;
    QTest::newRow("Ctrl+C, the same sub-type again") << false << 100 << false;
    // A search stays in the same table, so the tip about the copy may stand; only a load puts it
    // back.
    QTest::newRow("Ctrl+C, then a search in the same table") << false << 0 << true;
}

void TestDataView::tipBackOnLoad()
{
    QFETCH(bool, bDoubleClick);
    QFETCH(int, nThenLoad);
    QFETCH(bool, bCopiedTip);
    m_pView->loadDisplayData(100);
    const QModelIndex cell = m_pTable->model()->index(1, 1);
    if (bDoubleClick) {
        const QPoint at = m_pTable->visualRect(cell).center();
        // The first click makes the cell current, which by itself puts the tip back. The
        // double-click then copies from a cell that is current already.
        QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
        m_pTable->setFocus();
        m_pTable->setCurrentIndex(cell);
        QTest::keyClick(m_pTable, Qt::Key_C, Qt::ControlModifier);
    }
    // Checks the starting point: without a copy that worked, the rows expecting the first tip
    // would pass for nothing.
    QCOMPARE(tipLabel()->text(), kCopiedTip);
    // 0 is not a sub-type of the catalogue and so can stand for the search. That search resets the
    // model and with it the current cell, which must not count as a move to another cell.
    if (nThenLoad)
        m_pView->loadDisplayData(nThenLoad);
    else
        search(QStringLiteral("I2"));
    QCOMPARE(tipLabel()->text(), bCopiedTip ? kCopiedTip : kCopyTip);
}

void TestDataView::weldLinkOnOneLine_data()
{
    QTest::addColumn<QString>("strTitle");
    QTest::newRow("焊接钢板") << QStringLiteral("焊接钢板");
    QTest::newRow("焊接H型钢") << QStringLiteral("焊接H型钢");
    QTest::newRow("焊接不对称H") << QStringLiteral("焊接不对称H");
    // The blank is a place where a line may break, and "<T>" and "&" would be read as markup
    // unless escaped, so this name tests both the single line and the literal text.
    QTest::newRow("blank and markup in the name") << QStringLiteral("焊接 <T>&型钢");
}

void TestDataView::weldLinkOnOneLine()
{
    QFETCH(QString, strTitle);
    m_pView->slotCurrentXingCaiID(10);
    m_pView->slotRelatedHanJieTitle(strTitle);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("nothing"));
    QTextBrowser* pSecond = m_pHint->secondTextView();
    QVERIFY(!pSecond->isHidden());
    QTextDocument* pDocument = pSecond->document();
    // Lines depend on the width of the document, which is set when the view is laid out. Before
    // that, the line numbers compared below would mean nothing.
    QTRY_VERIFY(pDocument->textWidth() > 0);
    int nLinks = 0;
    for (QTextBlock block = pDocument->begin(); block.isValid(); block = block.next()) {
        pDocument->documentLayout()->blockBoundingRect(block); // lays the block out
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A block is made of fragments of uniform format, and only the link text is an anchor.
            if (!fragment.charFormat().isAnchor())
                continue;
            ++nLinks;
            // The message may hold word joiners and no-break spaces in the name to keep it
            // together. They are taken out or turned back into blanks before the comparison with
            // the plain title.
            QCOMPARE(fragment.text().remove(QChar(0x2060)).replace(QChar::Nbsp, QLatin1Char(' ')), strTitle);
            // A fragment's position counts from the start of the document, while the layout counts
            // from the start of its block. A fragment at 40 of length 6, in a block starting at
            // 30, has its first character at 10 and its last at 15.
            const int nFirst = fragment.position() - block.position();
            const int nLast = nFirst + fragment.length() - 1;
            QTextLayout* pLayout = block.layout();
            QCOMPARE(
                pLayout->lineForTextPosition(nLast).lineNumber(), pLayout->lineForTextPosition(nFirst).lineNumber());
        }
    }
    // Exactly one link fragment: none would mean the loop compared nothing, and more would mean
    // the name is split into pieces.
    QCOMPARE(nLinks, 1);
}

void TestDataView::columnWidths()
{
    m_pView->loadDisplayData(103);
    const QAbstractItemModel* pModel = m_pTable->model();
    const QFontMetrics metrics(m_pTable->font());
    // What the item delegate leaves for the text: its margins and the grid line.
    const int nMargins = 2 * (m_pTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTable) + 1) + 1;
    for (int r = 0; r < pModel->rowCount(); ++r) {
        const QString strDesignation = pModel->index(r, 0).data().toString();
        // The designation column is not bound by the maximum: it has to take the longest text in
        // full, here "HN1000×300×19×36" in row 2.
        QVERIFY2(metrics.horizontalAdvance(strDesignation) + nMargins <= m_pTable->columnWidth(0),
            qPrintable(strDesignation));
    }
    const int nMax = VelTableView::maxColumnWidth();
    for (int c = 1; c < pModel->columnCount(); ++c) {
        const int nWidth = m_pTable->columnWidth(c);
        QVERIFY2(nWidth <= nMax, qPrintable(QString::number(c)));
        // Together with the check above, this puts the width between the need and the maximum:
        // where the header needs more than nMax, the column must be exactly nMax wide. The cells
        // are held to the same rule below.
        QVERIFY2(
            nWidth >= qMin(nMax, m_pTable->horizontalHeader()->sectionSizeHint(c)), qPrintable(QString::number(c)));
        for (int r = 0; r < pModel->rowCount(); ++r) {
            const QString strCell = pModel->index(r, c).data().toString();
            QVERIFY2(nWidth >= qMin(nMax, metrics.horizontalAdvance(strCell) + nMargins), qPrintable(strCell));
        }
    }
    QCOMPARE(m_pTable->columnWidth(4), nMax); // the long label and the long cell
    QVERIFY(m_pTable->columnWidth(3) < 60); // "n" and one digit: no room wasted
}

void TestDataView::frozenColumn_data()
{
    QTest::addColumn<bool>("bRight");
    QTest::addColumn<bool>("bDown");
    QTest::newRow("scrolled right to the end") << true << false;
    QTest::newRow("scrolled down to the end") << false << true;
    QTest::newRow("scrolled right and down") << true << true;
}

void TestDataView::frozenColumn()
{
    QFETCH(bool, bRight);
    QFETCH(bool, bDown);
    m_pView->loadDisplayData(103);
    QTableView* pFrozen = m_pTable->frozenColumnView();
    QVERIFY(pFrozen);
    QScrollBar* pAcross = m_pTable->horizontalScrollBar();
    QScrollBar* pDown = m_pTable->verticalScrollBar();
    // Both bars need a range, or scrolling to the maximum would change nothing and the test would
    // pass unscrolled.
    QTRY_VERIFY(pAcross->maximum() > 0 && pDown->maximum() > 0);
    if (bRight)
        pAcross->setValue(pAcross->maximum());
    if (bDown)
        pDown->setValue(pDown->maximum());

    QVERIFY(pFrozen->isVisible());
    const int nFrame = m_pTable->frameWidth();
    // The frozen view starts right of the frame and the 30 pixels of row numbers, and its height
    // takes in the header. With a frame of 1, a first column of 150 and a viewport 300 high, it is
    // QRect(31, 1, 150, 330).
    QCOMPARE(
        pFrozen->geometry(), QRect(nFrame + 30, nFrame, m_pTable->columnWidth(0), m_pTable->viewport()->height() + 30));
    QCOMPARE(pFrozen->model(), m_pTable->model());
    // One selection model for both views makes a cell chosen in either of them the current cell of
    // both.
    QCOMPARE(pFrozen->selectionModel(), m_pTable->selectionModel());
    QCOMPARE(pFrozen->columnWidth(0), m_pTable->columnWidth(0));
    // The frozen view sits on the whole model, so each column but the first has to be hidden in
    // it.
    for (int c = 1; c < m_pTable->model()->columnCount(); ++c)
        QVERIFY(pFrozen->isColumnHidden(c));
    QCOMPARE(pFrozen->horizontalHeader()->height(), 30);
    QCOMPARE(pFrozen->horizontalScrollBar()->value(), 0);
    // Row for row beside the table.
    QCOMPARE(pFrozen->verticalScrollBar()->value(), pDown->value());
    // The topmost and the bottommost row in sight are compared in both views. If these two line up
    // and have the same height, the rows between them do too.
    const int nTop = m_pTable->rowAt(0);
    QCOMPARE(pFrozen->rowAt(0), nTop);
    const int nBottom = m_pTable->rowAt(m_pTable->viewport()->height() - 1);
    for (int r : { nTop, nBottom }) {
        // rowAt() gives -1 where there is no row.
        QVERIFY(r >= 0);
        QCOMPARE(pFrozen->rowViewportPosition(r), m_pTable->rowViewportPosition(r));
        QCOMPARE(pFrozen->rowHeight(r), 30);
    }
    // The top row may be partly scrolled out, so its position is 0 or negative.
    QCOMPARE(m_pTable->rowViewportPosition(nTop) <= 0, true);
    if (bDown)
        QCOMPARE(nBottom, m_pTable->model()->rowCount() - 1);
}

void TestDataView::frozenColumnClicks()
{
    m_pView->loadDisplayData(103);
    QTableView* pFrozen = m_pTable->frozenColumnView();
    QScrollBar* pAcross = m_pTable->horizontalScrollBar();
    QTRY_VERIFY(pAcross->maximum() > 0);
    // Scrolled to the far right, the table's own first column is out of sight, and the designation
    // can be clicked only in the frozen view.
    pAcross->setValue(pAcross->maximum());
    const QModelIndex designation = m_pTable->model()->index(2, 0);
    const QPoint at = pFrozen->visualRect(designation).center();
    QTest::mouseClick(pFrozen->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m_pTable->currentIndex(), designation);
    // The frozen view must not keep the focus: the keys sent later, and Ctrl+C, are handled by the
    // table.
    QCOMPARE(m_pView->focusWidget(), m_pTable);
    QCOMPARE(pAcross->value(), pAcross->maximum()); // the table does not scroll back to column 0

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::mouseDClick(pFrozen->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("HN1000×300×19×36"));
    QCOMPARE(tipLabel()->text(), kCopiedTip);

    // The arrow keys leave the frozen column for the cell beside it, in sight.
    QTest::keyClick(m_pTable, Qt::Key_Right);
    QCOMPARE(m_pTable->currentIndex(), m_pTable->model()->index(2, 1));
    // The frozen view covers the viewport from 0 to the width of the first column, so a cell is in
    // full view only if it starts at or after that width.
    QVERIFY(m_pTable->visualRect(m_pTable->currentIndex()).left() >= m_pTable->columnWidth(0));
    // Keys back into it bring back the columns beside it.
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Home }) {
        pAcross->setValue(pAcross->maximum());
        // Left starts from column 1 and Home from column 9, so that each of them needs a single
        // key press to reach column 0.
        m_pTable->setCurrentIndex(m_pTable->model()->index(2, key == Qt::Key_Left ? 1 : 9));
        QTest::keyClick(m_pTable, key);
        QCOMPARE(m_pTable->currentIndex(), designation);
        QCOMPARE(pAcross->value(), 0);
    }
}

void TestDataView::noCellUnderFrozenColumn()
{
    // A cell that has slid under the frozen column is scrolled out again when it becomes current.
    m_pView->loadDisplayData(103);
    QScrollBar* pAcross = m_pTable->horizontalScrollBar();
    QTRY_VERIFY(pAcross->maximum() > 0);
    for (int c = 1; c <= 2; ++c) {
        // Viewport position plus scroll value is the column's place in the whole table. Less the
        // frozen width it would stand just beside the frozen column, and 5 more push it 5 pixels
        // beneath. With a width of 150 and column 2 at 230, the bar goes to 85 and the cell starts
        // at 145.
        pAcross->setValue(m_pTable->columnViewportPosition(c) + pAcross->value() - m_pTable->columnWidth(0) + 5);
        const QModelIndex cell = m_pTable->model()->index(3, c);
        QVERIFY(m_pTable->visualRect(cell).left() < m_pTable->columnWidth(0));
        m_pTable->setCurrentIndex(cell);
        // The cell has to end up flush with the frozen column, so the table scrolls by just those
        // 5 pixels.
        QCOMPARE(m_pTable->visualRect(cell).left(), m_pTable->columnWidth(0));
    }
}

void TestDataView::toolTips_data()
{
    QTest::addColumn<int>("nRow"); // -1: the header
    QTest::addColumn<int>("nColumn");
    QTest::addColumn<QString>("strToolTip");
    // A label with a meaning gets its tooltip even where it fits its column; the others get one
    // only when they are cut off.
    QTest::newRow("header with a meaning") << -1 << 2 << QStringLiteral("Wx — 截面模数 (cm³)");
    QTest::newRow("header that fits") << -1 << 1 << QString();
    QTest::newRow("designation header") << -1 << 0 << QString();
    QTest::newRow("header longer than the widest column") << -1 << 4 << kLongLabel;
    // The first column grows with its longest text, so even this designation is shown whole and
    // needs no tooltip.
    QTest::newRow("longest designation") << 2 << 0 << QString();
    QTest::newRow("cell that fits") << 0 << 1 << QString();
    QTest::newRow("cell longer than the widest column") << 5 << 4 << kLongCell;
    // The cell's own text decides: the label above it being cut off must not give it a tooltip.
    QTest::newRow("short cell under a long label") << 6 << 4 << QString();
}

void TestDataView::toolTips()
{
    QFETCH(int, nRow);
    QFETCH(int, nColumn);
    QFETCH(QString, strToolTip);
    m_pView->loadDisplayData(103);
    if (nRow < 0)
        QCOMPARE(m_pTable->headerToolTip(nColumn), strToolTip);
    else
        QCOMPARE(m_pTable->cellToolTip(m_pTable->model()->index(nRow, nColumn)), strToolTip);
}

void TestDataView::toolTipShown()
{
    m_pView->loadDisplayData(103);
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    const QPoint atLabel(pHeader->sectionViewportPosition(2) + 5, 10);
    // The event is sent to the viewport directly, with local and global position, so the test need
    // not let the mouse rest over the label.
    QHelpEvent onLabel(QEvent::ToolTip, atLabel, pHeader->viewport()->mapToGlobal(atLabel));
    QApplication::sendEvent(pHeader->viewport(), &onLabel);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Wx — 截面模数 (cm³)"));

    const QModelIndex cell = m_pTable->model()->index(5, 4);
    // Column 4 may lie outside the view. Without scrolling, the centre of the cell would not be a
    // point within the viewport.
    m_pTable->scrollTo(cell);
    const QPoint atCell = m_pTable->visualRect(cell).center();
    QHelpEvent onCell(QEvent::ToolTip, atCell, m_pTable->viewport()->mapToGlobal(atCell));
    QApplication::sendEvent(m_pTable->viewport(), &onCell);
    QTRY_COMPARE(QToolTip::text(), kLongCell);
    // The tooltip is shared by the whole application, so it is taken down before the next test.
    QToolTip::hideText();
}

void TestDataView::explainedLabel_data()
{
    QTest::addColumn<QString>("strLabel");
    QTest::addColumn<QString>("strMeaning");
    QTest::addColumn<QString>("strToolTip");
    QTest::newRow("symbol and unit") << QStringLiteral("Wx(cm³)") << QStringLiteral("截面模数")
                                     << QStringLiteral("Wx — 截面模数 (cm³)");
    // The meaning goes between symbol and unit, and what follows the unit is kept behind it:
    // "Wpx(cm³)计算" is split into "Wpx", "(cm³)" and "计算".
    QTest::newRow("a note after the unit") << QStringLiteral("Wpx(cm³)计算") << QStringLiteral("塑性截面模数")
                                           << QStringLiteral("Wpx — 塑性截面模数 (cm³) 计算");
    QTest::newRow("no unit") << QStringLiteral("tanα") << QStringLiteral("主轴倾角的正切")
                             << QStringLiteral("tanα — 主轴倾角的正切");
}

void TestDataView::explainedLabel()
{
    QFETCH(QString, strLabel);
    QFETCH(QString, strMeaning);
    QFETCH(QString, strToolTip);
    // The function is static and works on the two texts alone, so no table has to be loaded.
    QCOMPARE(VelTableView::explainedLabel(strLabel, strMeaning), strToolTip);
}

void TestDataView::fullWidthSearch_data()
{
    QTest::addColumn<QString>("strCommitted");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<QStringList>("expectedRows");

    QTest::newRow("digits and star") << QStringLiteral("２０＊３") << QStringLiteral("20*3")
                                     << QStringList { QStringLiteral("20×3") };
    QTest::newRow("digits beside ×") << QStringLiteral("２５×４") << QStringLiteral("25×4")
                                     << QStringList { QStringLiteral("25×4") };
    QTest::newRow("letter and digits") << QStringLiteral("Ｉ２５") << QStringLiteral("I25")
                                       << QStringList { QStringLiteral("I25b") };
    // In the box the wide spaces become ordinary blanks and stay; they are trimmed only for the
    // search, so " 25 " still finds both rows.
    QTest::newRow("ideographic spaces trimmed") << QStringLiteral("　２５　") << QStringLiteral(" 25 ")
                                                << QStringList { QStringLiteral("I25b"), QStringLiteral("25×4") };
}

// A Chinese input method types full-width forms: the box shows and searches
// their ASCII form.
void TestDataView::fullWidthSearch()
{
    QFETCH(QString, strCommitted);
    QFETCH(QString, strShown);
    QFETCH(QStringList, expectedRows);
    m_pView->loadDisplayData(100);
    // Empties the box first, so that the text committed stands alone in it.
    m_pLineEdit->clear();
    InputMethod::commit(m_pLineEdit, strCommitted);
    // Compared before Return is pressed: the conversion belongs to the input, not to the search.
    QCOMPARE(m_pLineEdit->text(), strShown);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    QCOMPARE(visibleRows(), expectedRows);
}

// A remark wider than its fixed line (as any long one is on a screen of more than
// 96 dpi) ends in "…" with the whole text as its tooltip, not cut off mid-unit;
// the next remark that fits is shown whole again, without a tooltip.
void TestDataView::longRemarkEnds()
{
    m_pView->loadDisplayData(104);
    QLabel* pRemark = nullptr;
    for (QLabel* pLabel : m_pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The label's own text is shortened, so its end can be recognised only in the tooltip,
        // which holds the whole remark.
        if (pLabel->toolTip().endsWith(QStringLiteral("密度7.85 g/cm³")))
            pRemark = pLabel;
    }
    QVERIFY(pRemark);
    QVERIFY(pRemark->text().endsWith(QChar(0x2026)));
    QVERIFY(pRemark->fontMetrics().horizontalAdvance(pRemark->text()) <= pRemark->width());
    // A search shows the table's remark again, as it showed on the load.
    const QString strShown = pRemark->text();
    const QString strWhole = pRemark->toolTip();
    // No designation of this table contains "I2", so this search finds nothing here before the
    // empty one brings the table back.
    search(QStringLiteral("I2"));
    search(QString());
    QCOMPARE(pRemark->text(), strShown);
    QCOMPARE(pRemark->toolTip(), strWhole);

    m_pView->loadDisplayData(100);
    QCOMPARE(pRemark->text(), QStringLiteral("GB/T 706 摘录"));
    // The tooltip has to be cleared as well, or the short remark would still show the long text of
    // the table before.
    QCOMPARE(pRemark->toolTip(), QString());
}

// Q_OBJECT is used in a class defined in this .cpp, so what moc generates for it is included here,
// after the class.
TESSALY_TEST_MAIN(TestDataView)
#include "tst_dataview.moc"
