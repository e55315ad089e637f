// The profile sub-menu against a fake library: one or two rows by the
// running width, the height signals, the checked caption and its look.
#include "FakeCommonIntf.h"
#include "TestMain.h"
#include "VelSMDataMgr.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelSubMenuItemButton.h"

#include <QSignalSpy>

namespace {

// Category 10: ten names of five ideographs. At 12 pixels an ideograph each
// name adds 60 + 17, so the ten fill exactly 770 pixels: one row.
// 11: the same and one more name, which goes to row 2.
// 12: the ten, then a long name and a short one: once in row 2, always in row 2.
// 13: no sub-types. 14: two short names.
const QString kDigits = QStringLiteral("一二三四五六七八九十");

// Four fixed ideographs and one digit picked by i make five, so the names differ yet share one
// width as long as the font gives ideographs equal widths. The modulo keeps the index inside
// kDigits for i from 0 up.
QString fiveIdeographs(int i)
{
    return QStringLiteral("型材子类") + kDigits.at(i % 10);
}

void fillCatalogue(FakeCommonIntf& library)
{
    // An id is the section times 100 plus the position, so section 11 gets 1100 to 1109 and the
    // extra names below can start at 1110 without a clash. The last argument is the sort order.
    for (int nSection : { 10, 11, 12 }) {
        for (int i = 0; i < 10; ++i)
            library.addSubType(nSection * 100 + i, nSection, fiveIdeographs(i), i);
    }
    library.addSubType(1110, 11, QStringLiteral("补充"), 10);
    library.addSubType(1210, 12, QStringLiteral("很长很长的一个子类型名称"), 10);
    library.addSubType(1211, 12, QStringLiteral("短"), 11);
    // Order runs against id and insertion here: 1401 has order 1, 1400 has order 2. A menu that
    // kept ids or insertion order would show 热轧 first and fail rows() and checkedAndTitles().
    library.addSubType(1400, 14, QStringLiteral("热轧"), 2);
    library.addSubType(1401, 14, QStringLiteral("冷弯"), 1);
}

int checkedCaption(const VelSMXingCaiSubMenuWidget& menu)
{
    for (int i = 0; i < menu.captions().size(); ++i) {
        if (menu.captions().at(i)->isChecked())
            return i;
    }
    return -1;
}

// sendEvent() delivers synchronously and does not take ownership, so the event can live on the
// stack and its effect can be tested on the next line. Hover tests thus do not depend on where the
// real pointer is.
void send(QWidget* pWidget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace

class TestSubMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void heightSignals_data();
    void heightSignals();
    void checkedAndTitles();
    void emptyCategory();
    void absentSubType();
    void captionLook();
    void painting_data();
    void painting();

private:
    // Must stay declared before m_dataMgr, which is built with its address: members are
    // constructed in declaration order and destroyed in reverse. Both are shared by the tests, so
    // a test that changed the catalogue would affect later ones.
    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };
};

void TestSubMenu::initTestCase()
{
    fillCatalogue(m_library);
    VelSubMenuItemButton probe;
    probe.setFont(QFont(QStringLiteral("微软雅黑"), 9, QFont::Normal));
    // Five ideographs at 12 pixels give 60. A failure in initTestCase() makes Qt Test skip the
    // test functions, so an unsuitable font is reported once here and not as a series of
    // misleading row errors.
    QVERIFY2(QFontMetrics(probe.font()).horizontalAdvance(fiveIdeographs(0)) == 60,
        "the row fixtures assume ideographs 12 pixels wide in the caption font");
}

void TestSubMenu::rows_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("captions");
    // -1 stands for a menu without a second row; otherwise this is the index of the caption that
    // opens row 2.
    QTest::addColumn<int>("firstInRow2");
    QTest::addColumn<int>("height");
    QTest::newRow("exactly 770 pixels: one row") << 10 << 10 << -1 << 32;
    QTest::newRow("one more caption: two rows") << 11 << 11 << 10 << 52;
    QTest::newRow("a short caption after an overflow stays in row 2") << 12 << 12 << 10 << 52;
    QTest::newRow("sorted by order, one row") << 14 << 2 << -1 << 32;
}

void TestSubMenu::rows()
{
    QFETCH(int, category);
    QFETCH(int, captions);
    QFETCH(int, firstInRow2);
    QFETCH(int, height);
    QWidget window;
    auto* pMenu = new VelSMXingCaiSubMenuWidget(&window, &m_dataMgr);
    pMenu->slotXingCaiCheckedID(category);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(pMenu->size(), QSize(790, height));
    QCOMPARE(pMenu->captions().size(), captions);
    int nX = 11;
    for (int i = 0; i < captions; ++i) {
        VelSubMenuItemButton* pCaption = pMenu->captions().at(i);
        const bool bRow2 = firstInRow2 >= 0 && i >= firstInRow2;
        // Row 2 starts one caption height under row 1 with no gap between them; 4 pixels is the
        // top margin.
        QCOMPARE(pCaption->y(), bRow2 ? 4 + pCaption->height() : 4);
        if (i == firstInRow2)
            nX = 11;
        QCOMPARE(pCaption->x(), nX);
        const int nTextWidth = pCaption->fontMetrics().horizontalAdvance(pCaption->text());
        // The 6 pixels beyond the text and the 11-pixel gap make up the 17 per name. With 60-pixel
        // names caption i starts at 11 + 77 * i, so the tenth starts at 704 and ends at 770.
        QCOMPARE(pCaption->size(), QSize(nTextWidth + 6, pCaption->fontMetrics().height() + 4));
        nX += pCaption->width() + 11;
    }
    if (category == 14)
        QCOMPARE(pMenu->captions().first()->text(), QStringLiteral("冷弯"));
}

// A visible menu is expected to report the difference between its old and new heights, so 32 to 52
// gives 20 and 52 to 32 gives -20. A hidden one reports its whole new height, 32 or 52, whatever
// it held before.
void TestSubMenu::heightSignals_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("offset");
    QTest::newRow("visible, one row to two") << true << 10 << 11 << 20;
    QTest::newRow("visible, two rows to one") << true << 11 << 10 << -20;
    QTest::newRow("visible, one row stays") << true << 10 << 14 << 0;
    QTest::newRow("visible, two rows stay") << true << 11 << 12 << 0;
    QTest::newRow("visible, same category again") << true << 11 << 11 << 0;
    QTest::newRow("hidden, one row") << false << 11 << 14 << 32;
    QTest::newRow("hidden, two rows") << false << 10 << 12 << 52;
}

void TestSubMenu::heightSignals()
{
    QFETCH(bool, visible);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, offset);
    QWidget window;
    auto* pMenu = new VelSMXingCaiSubMenuWidget(&window, &m_dataMgr);
    // An explicit hide on a child outlasts the parent's show(), so the false rows stay hidden;
    // with true the menu becomes visible together with the window.
    pMenu->setVisible(visible);
    window.show();
    pMenu->slotXingCaiCheckedID(from);
    // Attached after the first selection, so the count covers the switch alone. One signal is
    // expected even when the offset is 0.
    QSignalSpy heights(pMenu, &VelSMXingCaiSubMenuWidget::sigChangeOperaterHeight);
    pMenu->slotXingCaiCheckedID(to);
    QCOMPARE(heights.count(), 1);
    QCOMPARE(heights.first().first().toInt(), offset);
}

void TestSubMenu::checkedAndTitles()
{
    VelSMXingCaiSubMenuWidget menu(nullptr, &m_dataMgr);
    QSignalSpy checked(&menu, &VelSMXingCaiSubMenuWidget::checked);
    QSignalSpy titles(&menu, &VelSMXingCaiSubMenuWidget::sigButtonTitle);
    // Filling the menu checks the first caption by order, so 1401 is announced although 1400 was
    // added first.
    menu.slotXingCaiCheckedID(14);
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toInt(), 1401);
    QCOMPARE(titles.count(), 2); // from the check and once more when the rebuild ends
    QCOMPARE(titles.at(0).first().toString(), QStringLiteral("冷弯"));
    QCOMPARE(titles.at(1).first().toString(), QStringLiteral("冷弯"));
    QCOMPARE(checkedCaption(menu), 0);

    // A click on another caption checks it.
    checked.clear();
    titles.clear();
    QTest::mouseClick(menu.captions().at(1), Qt::LeftButton);
    QCOMPARE(checkedCaption(menu), 1);
    QCOMPARE(checked.first().first().toInt(), 1400);
    QCOMPARE(titles.first().first().toString(), QStringLiteral("热轧"));

    // Clicking the checked caption announces it again without changing its look.
    const QString strSheet = menu.captions().at(1)->styleSheet();
    QTest::mouseClick(menu.captions().at(1), Qt::LeftButton);
    // One of each per click since the spies were cleared, unlike a rebuild, which sends the title
    // twice.
    QCOMPARE(checked.count(), 2);
    QCOMPARE(titles.count(), 2);
    QCOMPARE(menu.captions().at(1)->styleSheet(), strSheet);

    // A rebuild of the same category forgets the checked sub-type.
    menu.slotXingCaiCheckedID(14);
    QCOMPARE(checkedCaption(menu), 0);
}

void TestSubMenu::emptyCategory()
{
    VelSMXingCaiSubMenuWidget menu(nullptr, &m_dataMgr);
    menu.slotXingCaiCheckedID(11);
    QSignalSpy checked(&menu, &VelSMXingCaiSubMenuWidget::checked);
    QSignalSpy titles(&menu, &VelSMXingCaiSubMenuWidget::sigButtonTitle);
    QSignalSpy heights(&menu, &VelSMXingCaiSubMenuWidget::sigChangeOperaterHeight);
    menu.slotXingCaiCheckedID(13);
    QCOMPARE(menu.captions().size(), 0);
    QCOMPARE(menu.height(), 32);
    QCOMPARE(checked.count(), 0);
    // With nothing to check, the title sent by the check is missing and the one from the end of
    // the rebuild remains.
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.first().first().toString(), QString());
    // The menu was not shown, so it reports its full height as in the hidden rows of
    // heightSignals(), not the difference of -20.
    QCOMPARE(heights.first().first().toInt(), 32);
}

void TestSubMenu::absentSubType()
{
    VelSMXingCaiSubMenuWidget menu(nullptr, &m_dataMgr);
    menu.slotXingCaiCheckedID(14);
    QSignalSpy checked(&menu, &VelSMXingCaiSubMenuWidget::checked);
    QSignalSpy titles(&menu, &VelSMXingCaiSubMenuWidget::sigButtonTitle);
    // An id outside the category clears the check mark, yet it is still announced as it came, with
    // an empty title.
    menu.onItemChecked(4242);
    QCOMPARE(checkedCaption(menu), -1);
    QCOMPARE(checked.first().first().toInt(), 4242);
    QCOMPARE(titles.first().first().toString(), QString());
}

void TestSubMenu::captionLook()
{
    QWidget window;
    auto* pMenu = new VelSMXingCaiSubMenuWidget(&window, &m_dataMgr);
    pMenu->slotXingCaiCheckedID(14);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    VelSubMenuItemButton* pChecked = pMenu->captions().at(0);
    VelSubMenuItemButton* pOther = pMenu->captions().at(1);
    QCOMPARE(pChecked->styleSheet(), QStringLiteral("VelSubMenuItemButton {color: #ffffff;background-color: #57a6fb}"));
    QCOMPARE(pChecked->grab().toImage().pixelColor(1, 1), QColor(QStringLiteral("#57A6FB")));
    QCOMPARE(pChecked->cursor().shape(), Qt::PointingHandCursor);

    // Hovering the checked caption changes nothing; an unchecked one gets the hover ground.
    send(pChecked, QEvent::Enter);
    QCOMPARE(pChecked->grab().toImage().pixelColor(1, 1), QColor(QStringLiteral("#57A6FB")));
    send(pOther, QEvent::Enter);
    QCOMPARE(pOther->grab().toImage().pixelColor(1, 1), QColor(QStringLiteral("#DCEDFC")));
    send(pOther, QEvent::Leave);
    QCOMPARE(pOther->grab().toImage().pixelColor(1, 1), QColor(QStringLiteral("#F5F8FA")));
    QCOMPARE(pOther->styleSheet(), QStringLiteral("VelSubMenuItemButton {color: #8f9196;background-color: #f5f8fa}"));

    // A release outside or with the right button does nothing.
    QSignalSpy checked(pMenu, &VelSMXingCaiSubMenuWidget::checked);
    QTest::mouseClick(pOther, Qt::RightButton);
    QTest::mousePress(pOther, Qt::LeftButton);
    // The point is 5 pixels past the right edge, and the release still goes to the pressed
    // caption, as under a mouse grab. Press and release are sent separately because mouseClick()
    // would use one point for both.
    QTest::mouseRelease(pOther, Qt::LeftButton, Qt::NoModifier, QPoint(pOther->width() + 5, 2));
    QCOMPARE(checked.count(), 0);
    QCOMPARE(pOther->property("Text4ZTF").toString(), QStringLiteral("热轧"));
}

void TestSubMenu::painting_data()
{
    QTest::addColumn<int>("category");
    // The line lies 5 pixels up from the menu's height: 32 - 5 = 27 and 52 - 5 = 47.
    QTest::addColumn<int>("lineY");
    QTest::newRow("one row") << 14 << 27;
    QTest::newRow("two rows") << 11 << 47;
}

void TestSubMenu::painting()
{
    QFETCH(int, category);
    QFETCH(int, lineY);
    QWidget window;
    auto* pMenu = new VelSMXingCaiSubMenuWidget(&window, &m_dataMgr);
    pMenu->slotXingCaiCheckedID(category);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = pMenu->grab().toImage();
    const QColor ground(QStringLiteral("#F5F8FA"));
    // Column 780 is free of captions: in category 11 the first row ends at 770, and the menu is
    // 790 wide.
    QCOMPARE(image.pixelColor(780, 2), ground);
    QCOMPARE(image.pixelColor(780, lineY), QColor(QStringLiteral("#c1c8d3")));
    // The shadow under the line fades out downwards.
    const int nFirst = image.pixelColor(780, lineY + 1).lightness();
    const int nLast = image.pixelColor(780, lineY + 3).lightness();
    QVERIFY(nFirst < nLast);
    QVERIFY(nLast < ground.lightness());
    // For one row the line is at 27, the shadow covers 28 to 30, and 31, the menu's last pixel
    // row, is plain ground again.
    QCOMPARE(image.pixelColor(780, lineY + 4), ground);
}

TESSALY_TEST_MAIN(TestSubMenu)
#include "tst_submenu.moc"
