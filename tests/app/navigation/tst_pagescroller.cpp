// The page scroller of one category row: page buttons, the slide per page,
// automatic page turns and the page events.
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCustomButton.h"
#include "VelScrollWidget.h"
#include "ZCustomButton.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>

namespace {

// The IDs start at 100, so they cannot be mistaken for positions: the 13th item has index 12, ID
// 112 and the name 焊接13.
QList<SectionInfo> items(int nCount)
{
    QList<SectionInfo> list;
    for (int i = 0; i < nCount; ++i) {
        SectionInfo info;
        info.id = 100 + i;
        info.index = i;
        info.name = QStringLiteral("焊接%1").arg(i + 1);
        list.append(info);
    }
    return list;
}

// A shown, frameless window holding one row at (40, 10), as the operate panel would.
struct Row
{
    // The window owns the scroller. It is wider than the scroller's right edge at 40 + 760 = 800
    // needs, so nothing is cut off.
    explicit Row(int nCount)
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(50, 60, 800, 70);
        pScroller = new VelScrollWidget(items(nCount), &window);
        pScroller->setCategoryName(QStringLiteral("焊接"));
        pScroller->move(40, 10);
        window.show();
    }

    // The list's place inside the scroller tells the page: 11 on the first one, 11 - 639 = -628 on
    // the second.
    int listX() const { return pScroller->buttonList()->x(); }
    // isVisible is true only while the window is shown too, so the tests wait for the window
    // before they ask.
    bool preShown() const { return pScroller->prePageButton()->isVisible(); }
    bool nextShown() const { return pScroller->nextPageButton()->isVisible(); }

    QWidget window;
    VelScrollWidget* pScroller = nullptr;
};

// Turns pages (positive: next, negative: previous), each waited for to its end.
// Each slide must start where the list was, also once the layout has dealt with
// a page button shown or hidden by the turn.
bool turn(VelScrollWidget* pScroller, const QList<int>& turns)
{
    for (int nTurn : turns) {
        // The spy is made before the turn starts, so the end of the slide cannot be missed.
        QSignalSpy turned(pScroller, &VelScrollWidget::sigPageHasTurned);
        const int nFrom = pScroller->buttonList()->x();
        if (nTurn > 0)
            pScroller->nextPage();
        else
            pScroller->prePage();
        // Delivers a waiting layout request now rather than during the slide. A layout that puts
        // the list back to another place then shows up in the comparison below.
        QCoreApplication::sendPostedEvents(pScroller, QEvent::LayoutRequest);
        if (pScroller->buttonList()->x() != nFrom) {
            qWarning("the slide from x %d starts at x %d", nFrom, pScroller->buttonList()->x());
            return false;
        }
        // Waits for one slide to end before the next turn begins, so turns never overlap here.
        // Overlapping turns have a test of their own.
        if (!turned.wait(5000))
            return false;
    }
    return true;
}

} // namespace

class TestPageScroller : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void layout_data();
    void layout();
    void pages_data();
    void pages();
    void clicksDuringASlideStayOnThePageGrid();
    void automaticTurn_data();
    void automaticTurn();
    void nullRectangleTurnsBack();
    void pageEvents();
};

void TestPageScroller::init()
{
    // Runs before every test function and every data row, so no usage events carry over from one
    // to the next.
    UsageTraceRecorder::clear();
}

void TestPageScroller::layout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nextShown");
    QTest::newRow("empty row") << 0 << false;
    // Twelve items take 12 * 58 = 696 pixels and fit on one page. The thirteenth makes it 754, and
    // the button for the next page appears.
    QTest::newRow("12 items fit") << 12 << false;
    QTest::newRow("13 items") << 13 << true;
    QTest::newRow("25 items") << 25 << true;
}

void TestPageScroller::layout()
{
    QFETCH(int, count);
    QFETCH(bool, nextShown);
    Row row(count);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    VelScrollWidget* pScroller = row.pScroller;
    QCOMPARE(pScroller->size(), QSize(760, 48));
    // The list starts 11 pixels in, just behind the strip of the button for the previous page.
    QCOMPARE(row.listX(), 11);
    QCOMPARE(pScroller->buttonList()->width(), count * 58);
    QCOMPARE(pScroller->buttonList()->height(), 48);
    QCOMPARE(pScroller->prePageButton()->geometry(), QRect(0, 0, 11, 48));
    QCOMPARE(pScroller->nextPageButton()->geometry(), QRect(734, 0, 16, 48));
    QVERIFY(!row.preShown());
    QCOMPARE(row.nextShown(), nextShown);
    QCOMPARE(pScroller->buttonText(100), count ? QStringLiteral("焊接1") : QString());

    // Masks cover the list and the page buttons cover the masks.
    const QList<QLabel*> masks = pScroller->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // Only direct children are searched, because the captions of the operate buttons are labels as
    // well and would be counted.
    QCOMPARE(masks.size(), 2);
    if (count >= 13)
        QCOMPARE(masks.at(1)->geometry(), QRect(734, 0, 26, 48));
    // The button for the previous page is hidden on the first page and childAt passes over hidden
    // widgets, so the point in its strip finds the mask.
    QCOMPARE(pScroller->childAt(5, 20), masks.at(0));
    // x 740 lies within both the second mask (734 to 759) and the page button (734 to 749), so the
    // result shows which one is on top.
    if (nextShown)
        QCOMPARE(pScroller->childAt(740, 20), pScroller->nextPageButton());
}

void TestPageScroller::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("listX");
    // The remaining width is the list's width less 639 per page turned: 25 items give 1450, then
    // 811, then 172. Turning back adds the 639 again.
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("preShown");
    QTest::addColumn<bool>("nextShown");
    // A page is 639 pixels, one more than eleven buttons (638). The 12th button therefore lands at
    // x 10 and opens the second page.
    QTest::newRow("13 items, next") << 13 << QList<int>({ 1 }) << 11 - 639 << 115 << true << false;
    QTest::newRow("13 items, next and back") << 13 << QList<int>({ 1, -1 }) << 11 << 754 << false << true;
    QTest::newRow("25 items, next") << 25 << QList<int>({ 1 }) << 11 - 639 << 811 << true << true;
    QTest::newRow("25 items, next twice") << 25 << QList<int>({ 1, 1 }) << 11 - 1278 << 172 << true << false;
    QTest::newRow("25 items, twice and back") << 25 << QList<int>({ 1, 1, -1 }) << 11 - 639 << 811 << true << true;
}

void TestPageScroller::pages()
{
    QFETCH(int, count);
    QFETCH(QList<int>, turns);
    QFETCH(int, listX);
    QFETCH(int, remaining);
    QFETCH(bool, preShown);
    QFETCH(bool, nextShown);
    Row row(count);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    QVERIFY(turn(row.pScroller, turns));
    QCOMPARE(row.listX(), listX);
    QCOMPARE(row.pScroller->remainingWidth(), remaining);
    QCOMPARE(row.preShown(), preShown);
    QCOMPARE(row.nextShown(), nextShown);
    // The slide ended re-enables the icons of the unchecked buttons.
    for (VelOperateButton* pButton : row.pScroller->buttonList()->buttons())
        QVERIFY(pButton->icon()->isEnabled());
}

void TestPageScroller::clicksDuringASlideStayOnThePageGrid()
{
    Row row(25);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    QSignalSpy turned(row.pScroller, &VelScrollWidget::sigPageHasTurned);
    row.pScroller->nextPage();
    // Runs the event loop until the list has left its first position, so the next call falls into
    // the middle of a slide.
    QTRY_VERIFY(row.listX() < 11); // the first slide is under way
    row.pScroller->nextPage(); // stops the first slide and takes over
    QVERIFY(turned.wait(5000));
    // Two turns end exactly two pages on, 2 * 639 = 1278. Had the second slide counted from where
    // the first was stopped, the list would end between pages.
    QCOMPARE(row.listX(), 11 - 1278);
    QCOMPARE(row.pScroller->remainingWidth(), 172);
    // Neither animation may stay behind as a child. The check is repeated for a while because the
    // deletion may come after the signal.
    QTRY_COMPARE(row.pScroller->findChildren<QPropertyAnimation*>().size(), 0);
}

void TestPageScroller::automaticTurn_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("remainingWhenAnnounced");
    // The 13th button covers x 11 + 696 = 707 to 758 and so reaches past 730, while the 12th ends
    // at 700 and stays where it is.
    QTest::newRow("13th button reaches past 730: next page") << 13 << 12 << 115;
    QTest::newRow("12th button fully visible: no turn") << 13 << 11 << 754;
    QTest::newRow("first button: no turn") << 25 << 0 << 1450;
}

void TestPageScroller::automaticTurn()
{
    QFETCH(int, count);
    QFETCH(int, clicked);
    QFETCH(int, remainingWhenAnnounced);
    Row row(count);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    QList<int> seen;
    connect(row.pScroller, &VelScrollWidget::checked, this,
        [&](int nID) { seen << nID << row.pScroller->remainingWidth(); });
    QTest::mouseClick(row.pScroller->buttonList()->buttons().at(clicked)->icon(), Qt::LeftButton);
    // The list has exactly two entries, so the signal was sent once.
    QCOMPARE(seen, QList<int>({ 100 + clicked, remainingWhenAnnounced }));
}

void TestPageScroller::nullRectangleTurnsBack()
{
    // A choice from outside that checks no button of the row sees the null
    // rectangle, left of the row: with a previous page showing, it turns back.
    Row row(25);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    QVERIFY(turn(row.pScroller, { 1 }));
    QSignalSpy turned(row.pScroller, &VelScrollWidget::sigPageHasTurned);
    QSignalSpy checked(row.pScroller, &VelScrollWidget::checked);
    row.pScroller->buttonList()->checkItemByID(999);
    // The choice is announced although no button has ID 999.
    QCOMPARE(checked.count(), 1);
    // The width is back at 811 + 639 = 1450 at once, while the list itself gets there only when
    // the slide ends.
    QCOMPARE(row.pScroller->remainingWidth(), 1450);
    QVERIFY(turned.wait(5000));
    QCOMPARE(row.listX(), 11);
}

void TestPageScroller::pageEvents()
{
    Row row(25);
    QVERIFY(QTest::qWaitForWindowExposed(&row.window));
    // Replaces the name set by Row. The events below have to carry the new one.
    row.pScroller->setCategoryName(QStringLiteral("型材"));
    QSignalSpy turned(row.pScroller, &VelScrollWidget::sigPageHasTurned);
    QTest::mouseClick(row.pScroller->nextPageButton(), Qt::LeftButton);
    QCOMPARE(turned.count(), 0); // the signal comes when the slide ends
    QVERIFY(turned.wait(5000));
    // Back on the first page, the 13th button lies at 707 again and has to reach past the edge for
    // the click that follows.
    QTest::mouseClick(row.pScroller->prePageButton(), Qt::LeftButton);
    QVERIFY(turned.wait(5000));
    // A turn started by a checked button records its event as well.
    QTest::mouseClick(row.pScroller->buttonList()->buttons().at(12)->icon(), Qt::LeftButton);
    QVERIFY(turned.wait(5000));
    // Three turns, three events. The third comes from a click on an item but reads the same as one
    // from the page button.
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList({ QStringLiteral("Tessakit/点击下一页|型材|"), QStringLiteral("Tessakit/点击上一页|型材|"),
            QStringLiteral("Tessakit/点击下一页|型材|") }));
}

TESSALY_TEST_MAIN(TestPageScroller)
#include "tst_pagescroller.moc"
