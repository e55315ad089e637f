// The operate buttons of one row: geometry, the one checked button, the hover
// bookkeeping, names by ID and the checked button's screen rectangle.
#include "StyleSheetLook.h"
#include "TestMain.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCustomButton.h"

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

namespace {

// IDs count up from nFirstID while index counts from 0 and the names from 1: items(3) gives IDs 1,
// 2, 3 with the indexes 0, 1, 2 and the names 型材1 to 型材3. A count of 0 gives an empty list.
QList<SectionInfo> items(int nCount, int nFirstID = 1)
{
    QList<SectionInfo> list;
    for (int i = 0; i < nCount; ++i) {
        SectionInfo info;
        info.id = nFirstID + i;
        info.index = i;
        info.name = QStringLiteral("型材%1").arg(i + 1);
        list.append(info);
    }
    return list;
}

// Returns one flag per button in row order, so a single comparison shows both which button is
// checked and that no other one is.
QList<bool> checkedStates(const VelOperateButtonListWidget& list)
{
    QList<bool> states;
    for (VelOperateButton* pButton : list.buttons())
        states.append(pButton->isChecked());
    return states;
}

} // namespace

// QtTest runs the private slots in the order declared here and calls each function once per row of
// the slot named after it with _data. The class sits in a .cpp file, so its meta-object code has
// to be included at the end.
class TestOperateButtons : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void clickChecksOne();
    void hoverBookkeeping();
    void itemTextByID_data();
    void itemTextByID();
    void checkedItemGlobalRect();
    void checkByIDAndFirst_data();
    void checkByIDAndFirst();
    void uncheckedItemsDisabled();
    void captionLooksAsWithItsStyleSheet();
};

void TestOperateButtons::geometry_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    // The width is 58 pixels per item: 12 * 58 = 696 and 13 * 58 = 754. An empty row has no width
    // at all.
    QTest::newRow("empty row") << 0 << 0;
    QTest::newRow("one item") << 1 << 58;
    QTest::newRow("twelve items") << 12 << 696;
    QTest::newRow("thirteen items") << 13 << 754;
}

void TestOperateButtons::geometry()
{
    QFETCH(int, count);
    QFETCH(int, width);
    VelOperateButtonListWidget list(items(count));
    // The list is never shown here, so its layout has to be run by hand before positions and sizes
    // can be read.
    list.layout()->activate();
    QCOMPARE(list.width(), width);
    // A list on its own is 47 high. Inside the page scroller the same list is 48 high, see the
    // layout test there.
    QCOMPARE(list.height(), 47);
    QCOMPARE(list.buttons().size(), count);
    for (int i = 0; i < count; ++i) {
        VelOperateButton* pButton = list.buttons().at(i);
        // Buttons repeat every 58 pixels but are 52 wide, which leaves 6 free after each one:
        // button 0 covers x 0 to 51 and button 1 starts at 58.
        QCOMPARE(pButton->x(), 58 * i);
        QCOMPARE(pButton->width(), 52);
        QCOMPARE(pButton->itemID(), i + 1);
        QCOMPARE(pButton->icon()->size(), QSize(32, 32));
    }
}

void TestOperateButtons::clickChecksOne()
{
    VelOperateButtonListWidget list(items(4));
    QSignalSpy checked(&list, &VelOperateButtonListWidget::checked);
    QSignalSpy position(&list, &VelOperateButtonListWidget::sigSetCheckedItemIndexToOperater);

    // The clicks go to the icon inside each button, so the path from the icon through the button
    // to the list's signal is tested as well.
    QTest::mouseClick(list.buttons().at(0)->icon(), Qt::LeftButton);
    QTest::mouseClick(list.buttons().at(2)->icon(), Qt::LeftButton);
    QCOMPARE(checkedStates(list), QList<bool>({ false, false, true, false }));
    QCOMPARE(checked.count(), 2);
    // The signal carries the item's ID, which is 3 for the button at index 2.
    QCOMPARE(checked.last().first().toInt(), 3);

    // The checked button clicked again announces itself again.
    QTest::mouseClick(list.buttons().at(2)->icon(), Qt::LeftButton);
    QCOMPARE(checked.count(), 3);
    QCOMPARE(checkedStates(list), QList<bool>({ false, false, true, false }));

    list.setIndex();
    // takeFirst reads the oldest emission, so a position of 1 sent by the first click above would
    // fail here. The value is 3, although the item's index is 2.
    QCOMPARE(position.takeFirst().first().toInt(), 3);

    list.clearAllChecked();
    QCOMPARE(checkedStates(list), QList<bool>({ false, false, false, false }));
}

void TestOperateButtons::hoverBookkeeping()
{
    VelOperateButtonListWidget list(items(4));
    VelSMCustomButton* pFirst = list.buttons().at(0)->icon();
    VelSMCustomButton* pSecond = list.buttons().at(1)->icon();
    VelSMCustomButton* pThird = list.buttons().at(2)->icon();

    // Makes pFirst the icon of the checked button. The other icons stay unchecked, and the hover
    // clearing is expected for those alone.
    list.checkItemByID(1);
    pFirst->setHovered(true);
    pSecond->setHovered(true);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers the enter event before it returns, without moving the real pointer, so
    // the hover states can be checked right away.
    QApplication::sendEvent(pThird, &enter);
    QVERIFY(pThird->isHovered());
    QVERIFY(!pSecond->isHovered());
    QVERIFY(pFirst->isHovered()); // a checked button keeps its look

    // A click clears the hover of the other unchecked buttons too.
    pSecond->setHovered(true);
    QTest::mouseClick(list.buttons().at(3)->icon(), Qt::LeftButton);
    QVERIFY(!pSecond->isHovered());
}

void TestOperateButtons::itemTextByID_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("unique id") << 1 << QStringLiteral("工字钢");
    QTest::newRow("shared id gives the later item") << 2 << QStringLiteral("轻型槽钢");
    // A null and an empty QString compare equal, so this row passes for either one.
    QTest::newRow("absent id") << 99 << QString();
}

void TestOperateButtons::itemTextByID()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QList<SectionInfo> list = items(3);
    list[0].name = QStringLiteral("工字钢");
    list[1].name = QStringLiteral("槽钢");
    // The list now holds the IDs 1, 2, 2. Asking for 2 has to give 轻型槽钢 from the last item and not
    // 槽钢 from the second.
    list[2].id = 2;
    list[2].name = QStringLiteral("轻型槽钢");
    const VelOperateButtonListWidget widget(list);
    QCOMPARE(widget.itemTextByID(id), name);
}

void TestOperateButtons::checkedItemGlobalRect()
{
    QWidget window;
    // Without a frame the window's own area starts exactly at the position set below, so the
    // global coordinates at the end can be worked out from (120, 80).
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(120, 80, 800, 100);
    // The window owns the list and deletes it when the test ends.
    auto* pList = new VelOperateButtonListWidget(items(5), &window);
    pList->move(11, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect none = pList->checkedItemGlobalRect();
    QVERIFY(none.isNull());
    // A null QRect has its right and bottom edges at -1. The page scroller's null rectangle test
    // depends on this: such a rectangle counts as left of the row.
    QCOMPARE(none.bottomRight(), QPoint(-1, -1));

    pList->checkItemByID(3);
    const VelOperateButton* pButton = pList->buttons().at(2);
    QCOMPARE(pList->checkedItemGlobalRect(), QRect(pButton->mapToGlobal(QPoint(0, 0)), pButton->size()));
    // The button at index 2 starts 2 * 58 = 116 pixels into the list, so the corner is at x 120 +
    // 11 + 116 = 247 and y 80 + 10 = 90.
    QCOMPARE(pList->checkedItemGlobalRect().topLeft(), QPoint(120 + 11 + 116, 80 + 10));
}

void TestOperateButtons::checkByIDAndFirst_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("id");
    QTest::addColumn<QList<bool>>("states");
    QTest::addColumn<int>("announcements");
    QTest::newRow("by id") << 3 << 2 << QList<bool>({ false, true, false }) << 1;
    QTest::newRow("absent id unchecks all, still announced") << 3 << 42 << QList<bool>({ false, false, false }) << 1;
    QTest::newRow("empty row does nothing") << 0 << 1 << QList<bool>() << 0;
    // An ID of 0 is no item's ID here. It makes the test call checkFirstItem instead of
    // checkItemByID.
    QTest::newRow("first item") << 3 << 0 << QList<bool>({ true, false, false }) << 1;
}

void TestOperateButtons::checkByIDAndFirst()
{
    QFETCH(int, count);
    QFETCH(int, id);
    QFETCH(QList<bool>, states);
    QFETCH(int, announcements);
    VelOperateButtonListWidget list(items(count));
    // The last button starts out checked, so each row with items also proves that the old check is
    // removed. This comes before the spy is made and is therefore not counted. last() must not be
    // called on an empty list, hence the condition.
    if (count > 0)
        list.buttons().last()->setChecked(true);
    QSignalSpy checked(&list, &VelOperateButtonListWidget::checked);
    if (id == 0)
        list.checkFirstItem();
    else
        list.checkItemByID(id);
    QCOMPARE(checkedStates(list), states);
    QCOMPARE(checked.count(), announcements);
    // The signal carries the ID that was asked for even if no button has it: the row with 42
    // expects 42. For the first item that is ID 1.
    if (announcements)
        QCOMPARE(checked.first().first().toInt(), id == 0 ? 1 : id);
}

void TestOperateButtons::uncheckedItemsDisabled()
{
    VelOperateButtonListWidget list(items(3));
    list.checkItemByID(2);
    // Only the icon of ID 2, at index 1, may stay enabled. The page scroller's tests check the
    // opposite step, that the icons are enabled again once a slide has ended.
    list.setUncheckedItemsDisabled(true);
    QCOMPARE(list.buttons().at(0)->icon()->isEnabled(), false);
    QCOMPARE(list.buttons().at(1)->icon()->isEnabled(), true);
    QCOMPARE(list.buttons().at(2)->icon()->isEnabled(), false);
    list.setUncheckedItemsDisabled(false);
    for (VelOperateButton* pButton : list.buttons())
        QVERIFY(pButton->icon()->isEnabled());
}

void TestOperateButtons::captionLooksAsWithItsStyleSheet()
{
    VelOperateButtonListWidget list(items(2));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    for (int i = 0; i < 2; ++i) {
        // The caption is found by its type, at any depth below the button. A null result has to
        // stop the test before the pointer is used.
        auto* pCaption = list.buttons().at(i)->findChild<QLabel*>();
        QVERIFY(pCaption);
        QCOMPARE(pCaption->text(), QStringLiteral("型材%1").arg(i + 1));
        QVERIFY(StyleSheetLook::matches(pCaption, QStringLiteral("QLabel{color: #666666;}")));
    }
}

TESSALY_TEST_MAIN(TestOperateButtons)
#include "tst_operatebuttons.moc"
