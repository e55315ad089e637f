// The normative table view: loading, filtering through the search row, the
// no-data hint, copying cells, against a fake library.
#include "CommunitySite.h"
#include "FakeCommonIntf.h"
#include "InputMethod.h"
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelCommonIntf.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace {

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
    library.setWeldId(10, 1);
    const QStringList labels { QStringLiteral("型号"), QStringLiteral("h(mm)") };
    library.addNormTable(100, labels,
        { { QStringLiteral("20×3"), QStringLiteral("200") }, { QStringLiteral("I20a"), QStringLiteral("20") },
            { QStringLiteral("I25b"), QStringLiteral("250") }, { QStringLiteral("25×4"), QStringLiteral("30") } },
        QStringLiteral("GB/T 706 摘录"));
    library.addNormTable(101, labels, {}, QStringLiteral("R101"));
    QList<QStringList> longTable;
    for (int i = 0; i < 1000; ++i)
        longTable.append({ QStringLiteral("S%1").arg(i), QString::number(i) });
    library.addNormTable(102, labels, longTable);
}

// Stands in for the system browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

const QString kCopyTip = QStringLiteral("小贴士：双击或者ctrl+c可以复制数据哦~");
const QString kCopiedTip = QStringLiteral("小贴士：数据已复制到剪切板");

} // namespace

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
    void fullWidthSearch_data();
    void fullWidthSearch();

private:
    void search(const QString& strText);
    QStringList visibleRows() const;
    QLabel* tipLabel() const;

    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };

    VelSMDataViewWidget* m_pView = nullptr;
    VelTableView* m_pTable = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMDataViewFindNoDataWidget* m_pHint = nullptr;
};

void TestDataView::initTestCase()
{
    fillCatalogue(m_library);
}

void TestDataView::init()
{
    m_pView = new VelSMDataViewWidget(nullptr, &m_dataMgr);
    m_pView->resize(458, 365);
    m_pView->show();
    m_pTable = m_pView->findChild<VelTableView*>();
    m_pLineEdit = m_pView->findChild<VelSMLineEdit*>();
    m_pHint = m_pView->findChild<VelSMDataViewFindNoDataWidget*>();
    QVERIFY(m_pTable && m_pLineEdit && m_pHint);
    UsageTraceRecorder::clear();
}

void TestDataView::cleanup()
{
    delete m_pView;
    m_pView = nullptr;
}

void TestDataView::search(const QString& strText)
{
    m_pLineEdit->setText(strText);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
}

QStringList TestDataView::visibleRows() const
{
    QStringList rows;
    for (int r = 0; r < m_pTable->model()->rowCount(); ++r) {
        if (!m_pTable->isRowHidden(r) && m_pTable->rowHeight(r) == 30)
            rows << m_pTable->model()->index(r, 0).data().toString();
    }
    return rows;
}

QLabel* TestDataView::tipLabel() const
{
    for (QLabel* pLabel : m_pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pLabel->text().startsWith(QStringLiteral("小贴士")))
            return pLabel;
    }
    return nullptr;
}

void TestDataView::load()
{
    ModalBoxCatcher catcher;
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
    QTest::addColumn<QString>("strTracedText");

    const QStringList all { QStringLiteral("20×3"), QStringLiteral("I20a"), QStringLiteral("I25b"),
        QStringLiteral("25×4") };
    QTest::newRow("blanks trimmed, * as ×")
        << QStringLiteral("  20*3 ") << QStringList { QStringLiteral("20×3") } << QStringLiteral("20×3");
    QTest::newRow("lower case finds upper case")
        << QStringLiteral("i2") << QStringList { QStringLiteral("I20a"), QStringLiteral("I25b") }
        << QStringLiteral("i2");
    QTest::newRow("anywhere in the first cell")
        << QStringLiteral("25") << QStringList { QStringLiteral("I25b"), QStringLiteral("25×4") }
        << QStringLiteral("25");
    QTest::newRow("blank text shows every row") << QStringLiteral("   ") << all << QString();
    QTest::newRow("untouched hint shows every row") << VelSMLineEdit::searchHint() << all << QString();
}

void TestDataView::filter()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expectedRows);
    QFETCH(QString, strTracedText);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("I25")); // a narrower earlier search must not leave rows hidden
    UsageTraceRecorder::clear();
    search(strTyped);
    QCOMPARE(visibleRows(), expectedRows);
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList { QStringLiteral("Tessakit/数据搜索|") + strTracedText + QStringLiteral("|") });
}

void TestDataView::noDataHint_data()
{
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<int>("nXingCaiID");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<bool>("bWeldText");

    QTest::newRow("value only in another column, related weld") << 100 << 10 << QStringLiteral("200") << true;
    QTest::newRow("no related weld: upload message") << 100 << 11 << QStringLiteral("99") << false;
    QTest::newRow("no category set yet: upload message") << 100 << -1 << QStringLiteral("99") << false;
    QTest::newRow("empty table, empty search") << 101 << 10 << QString() << true;
    QTest::newRow("empty table, any search") << 101 << 11 << QStringLiteral("20") << false;
}

void TestDataView::noDataHint()
{
    QFETCH(int, nSubTypeID);
    QFETCH(int, nXingCaiID);
    QFETCH(QString, strTyped);
    QFETCH(bool, bWeldText);
    if (nXingCaiID != -1)
        m_pView->slotCurrentXingCaiID(nXingCaiID);
    m_pView->slotRelatedHanJieTitle(QStringLiteral("焊接H型钢"));
    m_pView->loadDisplayData(nSubTypeID);
    search(strTyped);
    QVERIFY(m_pTable->isHidden());
    QVERIFY(!m_pHint->isHidden());
    QTextBrowser* pFirst = m_pHint->firstTextView();
    QTextBrowser* pSecond = m_pHint->secondTextView();
    QCOMPARE(pFirst->isHidden(), bWeldText);
    QCOMPARE(pSecond->isHidden(), !bWeldText);
    if (bWeldText) {
        QCOMPARE(pSecond->toPlainText(), QStringLiteral("啊哦~您的数据可能不是国家规范的型材，试试焊接H型钢吧~"));
        QVERIFY(pSecond->toHtml().contains(QStringLiteral("href=\"###\"")));
    } else {
        QCOMPARE(pFirst->toPlainText(),
            QStringLiteral("啊哦~你要搜索的数据暂时没有收录哦，如果您有该数据，可点击此处上传 哦~"));
        QVERIFY(pFirst->toHtml().contains(QStringLiteral("/bbstopic.aspx?Tid=617")));
    }

    // The next successful search, or the next load, brings the table back.
    m_pView->loadDisplayData(100);
    QVERIFY(!m_pTable->isHidden());
    QVERIFY(m_pHint->isHidden());
}

void TestDataView::weldLinkJumps()
{
    m_pView->slotCurrentXingCaiID(10);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("nothing"));
    QSignalSpy jump(m_pView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID);
    emit m_pHint->secondTextView()->anchorClicked(QUrl(QStringLiteral("###")));
    QCOMPARE(jump.count(), 1);
    QCOMPARE(jump.first().first().toInt(), 1);
}

void TestDataView::uploadLinkOpensBrowser()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    m_pView->slotCurrentXingCaiID(11);
    m_pView->loadDisplayData(100);
    search(QStringLiteral("nothing"));
    QTextBrowser* pFirst = m_pHint->firstTextView();
    QVERIFY(!pFirst->isHidden());
    QSignalSpy jump(m_pView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID);

    QTextCursor link = pFirst->document()->find(QStringLiteral("此处上传"));
    QVERIFY(!link.isNull());
    link.setPosition(link.selectionStart() + 1);
    const QPoint at = pFirst->cursorRect(link).center();
    QTest::mouseClick(pFirst->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls.first().toString(), CommunitySite::baseUrl() + QStringLiteral("/bbstopic.aspx?Tid=617"));
    QCOMPARE(jump.count(), 0);
    QVERIFY(pFirst->toPlainText().contains(QStringLiteral("此处上传")));
    QVERIFY(!m_pHint->isHidden());
}

void TestDataView::hintFrame()
{
    // As the table view shows it: one of the two messages.
    for (bool bFirst : { true, false }) {
        VelSMDataViewFindNoDataWidget hint;
        hint.firstTextView()->setVisible(bFirst);
        hint.secondTextView()->setVisible(!bFirst);
        hint.show();
        QImage image(hint.size(), QImage::Format_ARGB32);
        image.fill(Qt::red);
        hint.render(&image);
        const int w = hint.width();
        const int h = hint.height();
        for (const QPoint& edge : { QPoint(0, 0), QPoint(w / 2, 0), QPoint(w - 1, h / 2), QPoint(w / 2, h - 1),
                 QPoint(0, h / 2), QPoint(w - 1, h - 1) })
            QCOMPARE(image.pixelColor(edge), QColor(Qt::black));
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
    if (bInitSection) {
        // The bottom panel loads the profile's picture after every table load.
        VelHanJieWidget* pPicture = m_dataMgr.createSectionImage(m_pView);
        QVERIFY(pPicture);
        pPicture->initSection(11);
    }
    QCOMPARE(m_pTable->model()->rowCount(), 1000);
    QCOMPARE(visibleRows().size(), 1000);
    search(QStringLiteral("S999"));
    QCOMPARE(visibleRows(), QStringList { QStringLiteral("S999") });
    QCOMPARE(m_pTable->model()->index(999, 1).data().toString(), QStringLiteral("999"));
    QVERIFY(m_pHint->isHidden());
}

void TestDataView::fromTheFirstCell_data()
{
    QTest::addColumn<QString>("strSearch"); // empty: the sub-type is loaded again
    QTest::addColumn<int>("nFirstRow");
    QTest::newRow("a new table") << QString() << 0;
    QTest::newRow("a search") << QStringLiteral("S9") << 9;
}

void TestDataView::fromTheFirstCell()
{
    // The user has scrolled to the end of a long table and then loads a table or
    // searches: what is shown starts at its first row and column, not where the
    // table was left.
    QFETCH(QString, strSearch);
    QFETCH(int, nFirstRow);
    m_pView->loadDisplayData(102);
    m_pTable->setColumnWidth(0, 600);
    for (QScrollBar* pBar : { m_pTable->verticalScrollBar(), m_pTable->horizontalScrollBar() }) {
        QTRY_VERIFY(pBar->maximum() > 0);
        pBar->setValue(pBar->maximum());
    }
    if (strSearch.isEmpty())
        m_pView->loadDisplayData(102);
    else
        search(strSearch);
    QCOMPARE(m_pTable->verticalScrollBar()->value(), 0);
    QCOMPARE(m_pTable->horizontalScrollBar()->value(), 0);
    QCOMPARE(m_pTable->indexAt(QPoint(1, 1)), m_pTable->model()->index(nFirstRow, 0));
}

void TestDataView::doubleClickCopies()
{
    m_pView->loadDisplayData(100);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QRect cell = m_pTable->visualRect(m_pTable->model()->index(0, 0));
    QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(tipLabel()->text(), kCopyTip);
    QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("20×3"));
    QCOMPARE(tipLabel()->text(), kCopiedTip);

    // Another cell becomes current: the tip goes back.
    const QRect next = m_pTable->visualRect(m_pTable->model()->index(1, 1));
    QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, next.center());
    QCOMPARE(tipLabel()->text(), kCopyTip);
    QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, Qt::NoModifier, next.center());
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("20"));

    // A new load keeps the tip.
    m_pView->loadDisplayData(100);
    QCOMPARE(tipLabel()->text(), kCopiedTip);
}

void TestDataView::ctrlCCopies_data()
{
    QTest::addColumn<int>("nModifiers");
    QTest::addColumn<bool>("bCopies");
    QTest::newRow("Ctrl+C") << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Shift+C") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Alt+C") << int(Qt::ControlModifier | Qt::AltModifier) << true;
    QTest::newRow("Ctrl+Shift+Alt+C") << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << true;
    QTest::newRow("Alt+C") << int(Qt::AltModifier) << false;
}

void TestDataView::ctrlCCopies()
{
    QFETCH(int, nModifiers);
    QFETCH(bool, bCopies);
    m_pView->loadDisplayData(100);
    m_pTable->setFocus();
    m_pTable->setCurrentIndex(m_pTable->model()->index(2, 1));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(m_pTable, Qt::Key_C, Qt::KeyboardModifiers(nModifiers));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard),
        bCopies ? QStringLiteral("250") : QStringLiteral("before"));
    QCOMPARE(tipLabel()->text(), bCopies ? kCopiedTip : kCopyTip);
    m_pTable->setCurrentIndex(m_pTable->model()->index(0, 0));
    QCOMPARE(tipLabel()->text(), kCopyTip);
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
    m_pLineEdit->clear();
    InputMethod::commit(m_pLineEdit, strCommitted);
    QCOMPARE(m_pLineEdit->text(), strShown);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    QCOMPARE(visibleRows(), expectedRows);
}

TESSALY_TEST_MAIN(TestDataView)
#include "tst_dataview.moc"
