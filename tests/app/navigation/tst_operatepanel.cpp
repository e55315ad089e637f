// The operate panel against a fake library: heights and their signals,
// titles, the order of reactions to one profile click, jumps, the pointer
// under the checked profile and the usage events.
#include "FakeCommonIntf.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMDataMgr.h"
#include "VelSMOperateWidget.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelScrollWidget.h"
#include "VelSubMenuItemButton.h"
#include "ZCustomButton.h"

#include <QSignalSpy>

namespace {

// Welded 1 "焊接球", 2 "螺栓球", 3 "H型钢", 4 unnamed. Profiles 10..22 (13, so
// the row pages): 10 has one row of sub-types, 11 two rows, 12 none. Related
// welded items: 10 -> 3, 11 -> 1, 13 -> 99 (absent), 12 none.
void fillCatalogue(FakeCommonIntf& library)
{
    // The second argument separates the two rows: 0 puts an item in the welded row, 1 in the
    // profile row.
    library.addSection(1, 0, QStringLiteral("焊接球"), 1);
    library.addSection(2, 0, QStringLiteral("螺栓球"), 2);
    library.addSection(3, 0, QStringLiteral("H型钢"), 3);
    library.addSection(4, 0, QString(), 4);
    const QStringList profiles = { QStringLiteral("工字钢"), QStringLiteral("槽钢"), QStringLiteral("角钢") };
    // Only the first three profiles have names of their own. From i = 3 on the name is built from
    // the counter, so ID 13 is called 型材3 and ID 22 型材12.
    for (int i = 0; i < 13; ++i)
        library.addSection(10 + i, 1, i < 3 ? profiles.at(i) : QStringLiteral("型材%1").arg(i), i);
    library.addSubType(1001, 10, QStringLiteral("冷弯"), 1);
    library.addSubType(1002, 10, QStringLiteral("热轧"), 2);
    // One character for each of the eleven sub-types, so the string must not become shorter than
    // the loop count. The last one, ID 1110, ends in 甲, which the jump test looks for.
    const QString strDigits = QStringLiteral("一二三四五六七八九十甲");
    for (int i = 0; i < 11; ++i)
        library.addSubType(1100 + i, 11, QStringLiteral("槽钢子类") + strDigits.at(i), i);
    library.setWeldId(10, 3);
    library.setWeldId(11, 1);
    // No welded item has ID 99. The profile therefore has a related ID that leads to no button,
    // which is a different case from profile 12 with no related ID.
    library.setWeldId(13, 99);
}

// The panel in a shown, frameless window, with every signal it sends recorded
// in one list, in order.
struct Panel
{
    // The signals are connected after the panel is built, so what it sends while being constructed
    // is not in the record. The window owns the panel and deletes it.
    explicit Panel(VelSMDataMgr* pDataMgr)
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(60, 40, 790, 300);
        pPanel = new VelSMOperateWidget(&window, pDataMgr);
        QObject::connect(pPanel, &VelSMOperateWidget::sigHanJieBottonClicked,
            [this](int nID) { record << QStringLiteral("welded:%1").arg(nID); });
        QObject::connect(pPanel, &VelSMOperateWidget::sigXingCaiButtonClicked,
            [this](int nID) { record << QStringLiteral("profile:%1").arg(nID); });
        QObject::connect(pPanel, &VelSMOperateWidget::sigXingCaiSubButtonClicked,
            [this](int nID) { record << QStringLiteral("sub:%1").arg(nID); });
        QObject::connect(pPanel, &VelSMOperateWidget::sigChangeCentralHeight,
            [this](int nOffset) { record << QStringLiteral("height:%1").arg(nOffset); });
        QObject::connect(pPanel, &VelSMOperateWidget::sigSetButtonTitle,
            [this](const QString& strTitle) { record << QStringLiteral("title:") + strTitle; });
        QObject::connect(pPanel, &VelSMOperateWidget::sigHanJieTitleByIDToDataView,
            [this](const QString& strTitle) { record << QStringLiteral("related:") + strTitle; });
        window.show();
        // Drops the usage events recorded up to this point, so a test sees only those of its own
        // clicks.
        UsageTraceRecorder::clear();
    }

    VelOperateButtonListWidget* welded() const { return pPanel->hanJieScroller()->buttonList(); }
    VelOperateButtonListWidget* profiles() const { return pPanel->xingCaiScroller()->buttonList(); }

    // "w<id>" clicks a welded button, "p<id>" a profile button.
    void click(const QString& strAction)
    {
        // Any first letter other than w selects the profile row. An ID that no button has clicks
        // nothing and reports nothing, so a mistyped action shows up only in the checks that
        // follow.
        VelOperateButtonListWidget* pList = strAction.startsWith(QLatin1Char('w')) ? welded() : profiles();
        const int nID = strAction.mid(1).toInt();
        for (VelOperateButton* pButton : pList->buttons()) {
            if (pButton->itemID() == nID)
                QTest::mouseClick(pButton->icon(), Qt::LeftButton);
        }
    }

    // Keeps the order of the signals and cuts the prefix off: "height:-52" becomes "-52". An empty
    // title stays in the list as an empty string, so it is still counted.
    QStringList recorded(const QString& strPrefix) const
    {
        QStringList list;
        for (const QString& strEntry : record) {
            if (strEntry.startsWith(strPrefix))
                list << strEntry.mid(strPrefix.size());
        }
        return list;
    }

    QWidget window;
    VelSMOperateWidget* pPanel = nullptr;
    QStringList record;
};

// Gives the ID of the first checked button, or -1 if none is checked. The -1 cannot be mistaken
// for an item, since the catalogue's IDs are all positive.
int checkedID(const VelOperateButtonListWidget* pList)
{
    for (VelOperateButton* pButton : pList->buttons()) {
        if (pButton->isChecked())
            return pButton->itemID();
    }
    return -1;
}

// Whether the column range x-2..x+2 at row y holds a pixel darker than the
// panel's ground (the pointer's slanted lines are antialiased).
bool markedNear(const QImage& image, int x, int y)
{
    for (int dx = -2; dx <= 2; ++dx) {
        // The ground colour has the lightness (227 + 243) / 2 = 235, so a pixel counts as marked
        // below 225. The margin of 10 keeps slight differences in shade from counting.
        if (image.pixelColor(x + dx, y).lightness() < QColor(0xe3, 0xec, 0xf3).lightness() - 10)
            return true;
    }
    return false;
}

} // namespace

class TestOperatePanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void heights_data();
    void heights();
    void weldedTitles_data();
    void weldedTitles();
    void profileClickOrder();
    void relatedTitle_data();
    void relatedTitle();
    void weldedJumps_data();
    void weldedJumps();
    void profileJumps_data();
    void profileJumps();
    void pointerFollowsTheCheckedProfile();

private:
    // The library has to be declared before the data manager, which is given its address on
    // construction and is destroyed before it.
    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };
};

void TestOperatePanel::initTestCase()
{
    // Runs once, before the first test. The library is still empty when the data manager gets it,
    // but it is filled before any panel is built. All tests then share this catalogue, while each
    // one makes its own panel.
    fillCatalogue(m_library);
}

void TestOperatePanel::construction()
{
    Panel panel(&m_dataMgr);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // The closed height: the profile row ends at 68 + 48 = 116, and 18 more pixels follow below
    // it. The other heights in these tests are this 134 plus the open sub-menu's share.
    QCOMPARE(panel.pPanel->size(), QSize(790, 134));
    QCOMPARE(panel.welded()->buttons().size(), 4);
    QCOMPARE(panel.profiles()->buttons().size(), 13);
    // Both rows start 30 pixels in and are 760 wide, which fills the panel's 790. They leave a gap
    // from y 58 to 67 between them.
    QCOMPARE(panel.pPanel->hanJieScroller()->geometry(), QRect(30, 10, 760, 48));
    QCOMPARE(panel.pPanel->xingCaiScroller()->geometry(), QRect(30, 68, 760, 48));
    QVERIFY(!panel.pPanel->subMenu()->isVisible());
    // Thirteen profiles need 13 * 58 = 754 pixels, too many for one page, so the button for the
    // next page shows from the start.
    QVERIFY(panel.pPanel->xingCaiScroller()->nextPageButton()->isVisible());

    const QImage image = panel.pPanel->grab().toImage();
    // The point at y 62 lies in the gap between the rows, where only the panel's ground is
    // painted.
    QCOMPARE(image.pixelColor(400, 62), QColor(0xe3, 0xec, 0xf3));
    // The row tabs sit left of the rows.
    QVERIFY(image.pixelColor(15, 30) != QColor(0xe3, 0xec, 0xf3));
    QVERIFY(image.pixelColor(15, 90) != QColor(0xe3, 0xec, 0xf3));
    // The two tabs differ in colour from each other as well as from the ground.
    QVERIFY(image.pixelColor(15, 30) != image.pixelColor(15, 90));
}

void TestOperatePanel::heights_data()
{
    // Each offset is the change against the height before it, so the offsets of a row add up to
    // its final height: 134 + 32 + 20 = 186 for one row of sub-types followed by two.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("offsets");
    QTest::addColumn<bool>("subMenuShown");
    QTest::newRow("profile with one row")
        << QStringList({ QStringLiteral("p10") }) << 166 << QStringList({ QStringLiteral("32") }) << true;
    QTest::newRow("profile with two rows")
        << QStringList({ QStringLiteral("p11") }) << 186 << QStringList({ QStringLiteral("52") }) << true;
    // A profile without sub-types still opens the sub-menu, at the height of one row.
    QTest::newRow("profile without sub-types")
        << QStringList({ QStringLiteral("p12") }) << 166 << QStringList({ QStringLiteral("32") }) << true;
    QTest::newRow("one row to two") << QStringList({ QStringLiteral("p10"), QStringLiteral("p11") }) << 186
                                    << QStringList({ QStringLiteral("32"), QStringLiteral("20") }) << true;
    QTest::newRow("two rows to one") << QStringList({ QStringLiteral("p11"), QStringLiteral("p10") }) << 166
                                     << QStringList({ QStringLiteral("52"), QStringLiteral("-20") }) << true;
    // The second click changes no height, yet the signal is sent again with 0.
    QTest::newRow("same profile again") << QStringList({ QStringLiteral("p11"), QStringLiteral("p11") }) << 186
                                        << QStringList({ QStringLiteral("52"), QStringLiteral("0") }) << true;
    QTest::newRow("welded closes one row") << QStringList({ QStringLiteral("p10"), QStringLiteral("w1") }) << 134
                                           << QStringList({ QStringLiteral("32"), QStringLiteral("-32") }) << false;
    QTest::newRow("welded closes two rows") << QStringList({ QStringLiteral("p11"), QStringLiteral("w3") }) << 134
                                            << QStringList({ QStringLiteral("52"), QStringLiteral("-52") }) << false;
    // With no sub-menu to close, no height signal is sent at all, not even one with 0.
    QTest::newRow("welded with the sub-menu hidden")
        << QStringList({ QStringLiteral("w3"), QStringLiteral("w2") }) << 134 << QStringList() << false;
}

void TestOperatePanel::heights()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, height);
    QFETCH(QStringList, offsets);
    QFETCH(bool, subMenuShown);
    Panel panel(&m_dataMgr);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    for (const QString& strClick : clicks)
        panel.click(strClick);
    // The height is checked beside the offsets because the two can go wrong apart: the panel may
    // resize without announcing it, or announce a change it has not made.
    QCOMPARE(panel.pPanel->height(), height);
    QCOMPARE(panel.recorded(QStringLiteral("height:")), offsets);
    QCOMPARE(panel.pPanel->subMenu()->isVisible(), subMenuShown);
    // One row checked at a time across both rows.
    const bool bLastWelded = clicks.last().startsWith(QLatin1Char('w'));
    // The last click decides which row keeps its check. After p10 and w1 the welded row has to
    // report 1 and the profile row -1.
    QCOMPARE(checkedID(bLastWelded ? panel.profiles() : panel.welded()), -1);
    QCOMPARE(checkedID(bLastWelded ? panel.welded() : panel.profiles()), clicks.last().mid(1).toInt());
}

void TestOperatePanel::weldedTitles_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("event");
    QTest::newRow("welded ball") << 1 << QStringLiteral("焊接球") << QStringLiteral("Tessakit/点击焊接按钮/焊接球|1|");
    QTest::newRow("bolt ball") << 2 << QStringLiteral("螺栓球") << QStringLiteral("Tessakit/点击焊接按钮/螺栓球|2|");
    // The title puts 焊接 in front of the item's name, except for the two balls, whose names are
    // used as they are. The usage event carries the bare name in every row.
    QTest::newRow("H-beam") << 3 << QStringLiteral("焊接H型钢") << QStringLiteral("Tessakit/点击焊接按钮/H型钢|3|");
    // Without a name only the prefix is left as the title, and the event has nothing between its
    // last slash and the ID.
    QTest::newRow("unnamed") << 4 << QStringLiteral("焊接") << QStringLiteral("Tessakit/点击焊接按钮/|4|");
}

void TestOperatePanel::weldedTitles()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QString, event);
    Panel panel(&m_dataMgr);
    panel.click(QStringLiteral("w%1").arg(id));
    // The whole record is compared, so the title has to come before the ID, and no height signal
    // may appear because the sub-menu was never open.
    QCOMPARE(panel.record, QStringList({ QStringLiteral("title:") + title, QStringLiteral("welded:%1").arg(id) }));
    QCOMPARE(UsageTraceRecorder::manualEvents(), QStringList({ event }));
}

void TestOperatePanel::profileClickOrder()
{
    Panel panel(&m_dataMgr);
    // Checks a welded item first, so that the profile click has something to uncheck. Its signals
    // and events are cleared before the click that is being tested.
    panel.click(QStringLiteral("w3"));
    panel.record.clear();
    UsageTraceRecorder::clear();
    panel.click(QStringLiteral("p10"));
    // The sub-menu is rebuilt first (its first sub-type checked, the title sent
    // twice), then the panel opens it and announces the profile.
    QCOMPARE(panel.record,
        QStringList({ QStringLiteral("sub:1001"), QStringLiteral("title:冷弯"), QStringLiteral("title:冷弯"),
            QStringLiteral("height:32"), QStringLiteral("profile:10"), QStringLiteral("related:焊接H型钢") }));
    // Each of the two titles comes with its own sub-type event, although the sub-type's ID was
    // sent only once. The profile's event follows last.
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList({ QStringLiteral("Tessakit/点击型材子菜单/|冷弯|"),
            QStringLiteral("Tessakit/点击型材子菜单/|冷弯|"), QStringLiteral("Tessakit/点击型材按钮/工字钢|10|") }));
    QCOMPARE(checkedID(panel.welded()), -1);

    // A sub-type click goes out as the panel's sub-type signal and title.
    panel.record.clear();
    UsageTraceRecorder::clear();
    QTest::mouseClick(panel.pPanel->subMenu()->captions().at(1), Qt::LeftButton);
    // A click on a sub-type sends its title once, not twice as the rebuild does, and changes
    // neither the height nor the profile.
    QCOMPARE(panel.record, QStringList({ QStringLiteral("sub:1002"), QStringLiteral("title:热轧") }));
    QCOMPARE(UsageTraceRecorder::manualEvents(), QStringList({ QStringLiteral("Tessakit/点击型材子菜单/|热轧|") }));

    // A profile without sub-types empties the title once; the open sub-menu keeps its one row.
    panel.record.clear();
    panel.click(QStringLiteral("p12"));
    // The sub-menu is already open with the one row of profile 10, and profile 12 takes one row
    // too, so the offset is 0. The related title is the bare prefix because profile 12 has no
    // related item.
    QCOMPARE(panel.record,
        QStringList({ QStringLiteral("title:"), QStringLiteral("height:0"), QStringLiteral("profile:12"),
            QStringLiteral("related:焊接") }));
}

void TestOperatePanel::relatedTitle_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("related");
    QTest::newRow("related H-beam") << 10 << QStringLiteral("焊接H型钢");
    // Profile 11 leads to item 1, 焊接球, and here the prefix is added to it as well. A click on that
    // item in the welded row gives 焊接球 alone.
    QTest::newRow("no special case for the balls") << 11 << QStringLiteral("焊接焊接球");
    QTest::newRow("no related item") << 12 << QStringLiteral("焊接");
    // Profile 13 names item 99, which has no button. The title falls back to the bare prefix, just
    // as for a profile with no related item.
    QTest::newRow("related item not in the row") << 13 << QStringLiteral("焊接");
}

void TestOperatePanel::relatedTitle()
{
    QFETCH(int, id);
    QFETCH(QString, related);
    Panel panel(&m_dataMgr);
    panel.click(QStringLiteral("p%1").arg(id));
    QCOMPARE(panel.recorded(QStringLiteral("related:")), QStringList({ related }));
}

void TestOperatePanel::weldedJumps_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("title");
    QTest::newRow("to a welded item") << 2 << 2 << QStringLiteral("螺栓球");
    // No button has ID 77, so nothing is checked, but the title and the ID are still sent, with
    // the bare prefix as the title.
    QTest::newRow("to an absent id") << 77 << -1 << QStringLiteral("焊接");
}

void TestOperatePanel::weldedJumps()
{
    QFETCH(int, id);
    QFETCH(int, checked);
    QFETCH(QString, title);
    Panel panel(&m_dataMgr);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // Opens the sub-menu with two rows, so the jump has to close it and give back 52 pixels: 186 -
    // 52 = 134.
    panel.click(QStringLiteral("p11"));
    panel.record.clear();
    panel.pPanel->slotCheckHanJieItemByID(id);
    QCOMPARE(checkedID(panel.welded()), checked);
    QCOMPARE(checkedID(panel.profiles()), -1);
    // The height goes out first, then the title, then the ID, which is the one asked for even if
    // it is absent.
    QCOMPARE(panel.record,
        QStringList(
            { QStringLiteral("height:-52"), QStringLiteral("title:") + title, QStringLiteral("welded:%1").arg(id) }));
    QCOMPARE(panel.pPanel->height(), 134);
}

void TestOperatePanel::profileJumps_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("checkedProfile");
    QTest::addColumn<int>("checkedCaption");
    QTest::addColumn<QString>("lastTitle");
    QTest::addColumn<int>("height");
    // The sub-type IDs of profile 11 start at 1100, so 1110 is the caption at index 10.
    QTest::newRow("to a sub-type in row 2") << 11 << 1110 << 11 << 10 << QStringLiteral("槽钢子类甲") << 186;
    // The profile exists but the sub-type does not: no caption stays checked, not even the first
    // one, and the last title is empty.
    QTest::newRow("to an absent sub-type") << 10 << 9999 << 10 << -1 << QString() << 166;
    // No profile button has ID 77, yet the sub-menu opens at the height of one row, the same as
    // for a profile without sub-types.
    QTest::newRow("to an absent profile") << 77 << 1001 << -1 << -1 << QString() << 166;
}

void TestOperatePanel::profileJumps()
{
    QFETCH(int, profile);
    QFETCH(int, subType);
    QFETCH(int, checkedProfile);
    QFETCH(int, checkedCaption);
    QFETCH(QString, lastTitle);
    QFETCH(int, height);
    Panel panel(&m_dataMgr);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    // Starts with a checked welded item and the sub-menu closed. The jump therefore has to uncheck
    // the other row and open the sub-menu too.
    panel.click(QStringLiteral("w1"));
    panel.record.clear();
    panel.pPanel->slotCheckXingCaiSubItemByID(profile, subType);
    QCOMPARE(checkedID(panel.profiles()), checkedProfile);
    QCOMPARE(checkedID(panel.welded()), -1);
    // Stays at -1 if no caption is checked, which is what the two rows with an absent ID expect.
    int nChecked = -1;
    const QList<VelSubMenuItemButton*>& captions = panel.pPanel->subMenu()->captions();
    for (int i = 0; i < captions.size(); ++i) {
        if (captions.at(i)->isChecked())
            nChecked = i;
    }
    QCOMPARE(nChecked, checkedCaption);
    // The profile sequence runs twice (the check, then the page question), then the sub-type.
    QCOMPARE(panel.recorded(QStringLiteral("profile:")),
        QStringList({ QString::number(profile), QString::number(profile) }));
    // Only the last entry is compared, since rebuilding the sub-menu can send its first sub-type
    // before the requested one. The requested ID comes last even if no caption has it.
    QCOMPARE(panel.recorded(QStringLiteral("sub:")).last(), QString::number(subType));
    QCOMPARE(panel.recorded(QStringLiteral("title:")).last(), lastTitle);
    QCOMPARE(panel.pPanel->height(), height);
}

void TestOperatePanel::pointerFollowsTheCheckedProfile()
{
    Panel panel(&m_dataMgr);
    QVERIFY(QTest::qWaitForWindowExposed(&panel.window));
    panel.click(QStringLiteral("p10"));
    // The first profile button spans x 41..92 of the panel: the pointer tip is at 66.
    QImage image = panel.pPanel->grab().toImage();
    // At y 127 the image is cut below the profile row, which ends at 116, and inside the open
    // panel of height 166. The tip lies at 30 + 11 + 25 = 66: row, list and half a button.
    QVERIFY(markedNear(image, 66, 127));
    QVERIFY(!markedNear(image, 200, 127));

    // A jump to the 13th profile turns the row's page; the pointer follows.
    QSignalSpy turned(panel.pPanel->xingCaiScroller(), &VelScrollWidget::sigPageHasTurned);
    // Profile 22 has no sub-types, so the ID 0 matches no caption. Only the turned page matters
    // here.
    panel.pPanel->slotCheckXingCaiSubItemByID(22, 0);
    // The image may be taken only after the slide has ended, because the list is still moving
    // until then.
    QVERIFY(turned.wait(5000));
    // One page moves the list by 639 pixels from its first position at 11.
    QCOMPARE(panel.pPanel->xingCaiScroller()->buttonList()->x(), 11 - 639);
    image = panel.pPanel->grab().toImage();
    // The 13th button starts 12 * 58 = 696 pixels into the list, which puts the tip at 30 + 11 -
    // 639 + 696 + 25 = 123.
    QVERIFY(markedNear(image, 30 + 11 - 639 + 12 * 58 + 25, 127));
    // The pointer has to be gone from its old place, so a second one left behind would fail here.
    QVERIFY(!markedNear(image, 66, 127));
}

TESSALY_TEST_MAIN(TestOperatePanel)
#include "tst_operatepanel.moc"
