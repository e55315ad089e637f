// The quick-search row: matching sub-type names, the drop-down list, arrow-key
// marking and committing, against a fake library.
#include "FakeCommonIntf.h"
#include "InputMethod.h"
#include "TestMain.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"
#include "ZClickLabel.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>

namespace {

// Thirteen names contain "钢", ten of them "槽钢"; one name has its letters twice.
void fillCatalogue(FakeCommonIntf& library)
{
    // The ids matter to the tests: 10 and 11 come back as the first argument of the jump signal,
    // and the sub-type ids from 1001 on as the second.
    library.addSection(10, 1, QStringLiteral("工字钢"), 1, QStringLiteral("/i.png"));
    library.addSection(11, 1, QStringLiteral("槽钢"), 2, QStringLiteral("/u.png"));
    library.addSubType(1001, 10, QStringLiteral("HW宽翼缘hw钢"), 1);
    library.addSubType(1002, 10, QStringLiteral("热轧工字钢"), 2);
    library.addSubType(1003, 10, QStringLiteral("轻型工字钢"), 3);
    library.addSubType(1101, 11, QStringLiteral("热轧槽钢"), 1);
    library.addSubType(1102, 11, QStringLiteral("轻型槽钢"), 2);
    // Adds ids 1103 to 1110, named 槽钢01 to 槽钢08. With the five names above they make thirteen,
    // more than the ten rows the list shows.
    for (int i = 1; i <= 8; ++i)
        library.addSubType(1102 + i, 11, QStringLiteral("槽钢0%1").arg(i), 2 + i);
}

// The list wraps the matched part of a name in this tag. Row texts are compared as rich-text
// source, so the tag must agree character by character.
const QString kGreen = QStringLiteral("<font color=green>");
// A row has three states: an empty style sheet if it was never marked since the list was filled,
// this one while marked, and the white one after the mark has moved away.
const QString kMarked = QStringLiteral("ZClickLabel {background-color: #c4d7ff}");
const QString kUnmarked = QStringLiteral("ZClickLabel {background-color: white}");

} // namespace

// One catalogue serves all tests, while init() builds a new window with the search row for each
// run. Tests put text into the line edit by keys or by setText(), then read the drop-down through
// rows() and the outcome through the two signals of the search row: a jump to a chosen sub-type or
// a plain search.
class TestQuickSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void matches_data();
    void matches();
    void marking_data();
    void marking();
    void enterWithHint();
    void clickIntoHint();
    void arrowsWhileHidden();
    void clickRow();
    void focusOutHides();
    void textColour_data();
    void textColour();
    void typingReplacesHint_data();
    void typingReplacesHint();
    void pasteReplacesHint();
    void refilledList();
    void returnLeftToShortcuts_data();
    void returnLeftToShortcuts();

private:
    QList<ZClickLabel*> rows() const;

    // Declared before the data manager, which is given its address. Members are destroyed in
    // reverse order, so the library also outlives the manager.
    FakeCommonIntf m_library;
    VelSMDataMgr m_dataMgr { &m_library };

    // The host is the one object the fixture deletes. The other pointers refer to widgets that go
    // with it and are set anew by init().
    QWidget* m_pHost = nullptr;
    VelSMDataViewWidgetSearch* m_pSearch = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMDataViewSearchResultWidget* m_pList = nullptr;
};

// Runs once, before the first init(), so every search row is created against a filled library.
void TestQuickSearch::initTestCase()
{
    fillCatalogue(m_library);
}

void TestQuickSearch::init()
{
    m_pHost = new QWidget;
    m_pHost->resize(458, 365);
    m_pSearch = new VelSMDataViewWidgetSearch(m_pHost, &m_dataMgr);
    // The row is 28 high and starts at y 9, so it ends at 37. That is where matches() expects the
    // drop-down to begin, with the same width of 458.
    m_pSearch->setFixedSize(458, 28);
    m_pSearch->move(0, 9);
    m_pHost->show();
    // Focus changes and shortcuts work only in an active window, so the test waits for activation
    // before it goes on.
    QApplication::setActiveWindow(m_pHost);
    QVERIFY(QTest::qWaitForWindowActive(m_pHost));
    m_pLineEdit = m_pSearch->lineEdit();
    // The list is looked up from the host and not from the search row, because it is placed in
    // host coordinates below that row.
    m_pList = m_pHost->findChild<VelSMDataViewSearchResultWidget*>();
    QVERIFY(m_pList);
    // The hint is still in the box after this; a mouse click or an edit is what removes it.
    m_pLineEdit->setFocus();
}

void TestQuickSearch::cleanup()
{
    // Takes the search row and any other child widgets with it, including the extra line edit of
    // focusOutHides().
    delete m_pHost;
    m_pHost = nullptr;
}

// Returns the labels in use, in child order, so an index in this list serves as the row number.
QList<ZClickLabel*> TestQuickSearch::rows() const
{
    QList<ZClickLabel*> list;
    for (ZClickLabel* pRow : m_pList->findChildren<ZClickLabel*>()) {
        // isHidden() is about the label itself. A label inside a closed list does not count as
        // hidden for that reason alone, so isVisible() would give a different answer.
        if (!pRow->isHidden())
            list << pRow;
    }
    return list;
}

void TestQuickSearch::matches_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QStringList>("expectedRows");

    // The five names written out come first in catalogue order. The loop adds 槽钢01 to 槽钢05 to
    // reach ten, and the last three matches are left out.
    QStringList tenOfThirteen { QStringLiteral("HW宽翼缘hw") + kGreen + QStringLiteral("钢</font>"),
        QStringLiteral("热轧工字") + kGreen + QStringLiteral("钢</font>"),
        QStringLiteral("轻型工字") + kGreen + QStringLiteral("钢</font>"),
        QStringLiteral("热轧槽") + kGreen + QStringLiteral("钢</font>"),
        QStringLiteral("轻型槽") + kGreen + QStringLiteral("钢</font>") };
    for (int i = 1; i <= 5; ++i)
        tenOfThirteen << QStringLiteral("槽") + kGreen + QStringLiteral("钢</font>0%1").arg(i);
    QTest::newRow("13 matches, the first 10 shown") << QStringLiteral("钢") << tenOfThirteen;
    // Typed in lower case, it matches the upper-case HW at the start of the name. The later "hw"
    // in the same name stays uncoloured.
    QTest::newRow("first occurrence only, case of the name kept")
        << QStringLiteral("hw") << QStringList { kGreen + QStringLiteral("HW</font>宽翼缘hw钢") };
    QTest::newRow("across categories, in catalogue order")
        << QStringLiteral("热轧")
        << QStringList { kGreen + QStringLiteral("热轧</font>工字钢"), kGreen + QStringLiteral("热轧</font>槽钢") };
    QTest::newRow("no match: hidden") << QStringLiteral("xyz") << QStringList();
}

void TestQuickSearch::matches()
{
    QFETCH(QString, strTyped);
    QFETCH(QStringList, expectedRows);
    InputMethod::typeKeys(m_pLineEdit, strTyped);
    QCOMPARE(m_pLineEdit->text(), strTyped); // the first typed character replaces the hint
    // Sets the same text once more from code, so the rows are read after both ways of entering it.
    m_pLineEdit->setText(strTyped);
    QStringList actual;
    for (ZClickLabel* pRow : rows())
        actual << pRow->text();
    QCOMPARE(actual, expectedRows);
    QCOMPARE(m_pList->isHidden(), expectedRows.isEmpty());
    if (!expectedRows.isEmpty()) {
        // 18 pixels per row plus 3: ten rows give 183, two give 39.
        QCOMPARE(m_pList->height(), 18 * expectedRows.size() + 3);
        QCOMPARE(m_pList->width(), 458);
        QCOMPARE(m_pList->pos(), QPoint(0, 37));
    }

    // An empty box must close the list rather than match every name.
    m_pLineEdit->clear();
    QVERIFY(m_pList->isHidden());
}

// The typed text 工字 leaves two rows, sub-types 1002 and 1003. Each data row gives key presses, D
// for Down and U for Up, then the expected current row, the style sheets of both rows and what
// Enter does.
void TestQuickSearch::marking_data()
{
    QTest::addColumn<QString>("strKeys");
    QTest::addColumn<int>("nCurrentRow");
    QTest::addColumn<QStringList>("expectedSheets");
    QTest::addColumn<int>("nJumpSubType"); // 0: Enter sends a plain search

    QTest::newRow("Down marks the first row") << QStringLiteral("D") << 0 << QStringList { kMarked, QString() } << 1002;
    QTest::newRow("Down, Down marks the second")
        << QStringLiteral("DD") << 1 << QStringList { kUnmarked, kMarked } << 1003;
    // The current row and the mark are separate. The third Down removes the mark from row 1, yet
    // Enter still jumps to 1003.
    QTest::newRow("Down past the end unmarks, keeps it current")
        << QStringLiteral("DDD") << 1 << QStringList { kUnmarked, kUnmarked } << 1003;
    QTest::newRow("Up on the first row unmarks, keeps it current")
        << QStringLiteral("DU") << 0 << QStringList { kUnmarked, QString() } << 1002;
    // With no current row there is nothing to move up from. Both rows keep their empty style
    // sheets, and Enter searches for the text.
    QTest::newRow("Up on a fresh list marks nothing")
        << QStringLiteral("U") << -1 << QStringList { QString(), QString() } << 0;
    QTest::newRow("no key: plain search") << QString() << -1 << QStringList { QString(), QString() } << 0;
}

void TestQuickSearch::marking()
{
    QFETCH(QString, strKeys);
    QFETCH(int, nCurrentRow);
    QFETCH(QStringList, expectedSheets);
    QFETCH(int, nJumpSubType);
    m_pLineEdit->setText(QStringLiteral("工字"));
    QCOMPARE(rows().size(), 2);
    for (QChar key : strKeys)
        QTest::keyClick(m_pLineEdit, key == QLatin1Char('D') ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(m_pList->currentRow(), nCurrentRow);
    QStringList sheets;
    for (ZClickLabel* pRow : rows()) {
        sheets << pRow->styleSheet();
        // The marked row in the table's selection colour, right of its short text.
        if (pRow->styleSheet() == kMarked) {
            // Samples a pixel 3 from the right edge at half height, where the background must show
            // the colour across the full width of the label.
            const QImage image = pRow->grab().toImage();
            QCOMPARE(image.pixelColor(image.width() - 3, image.height() / 2), QColor(QStringLiteral("#c4d7ff")));
        }
    }
    QCOMPARE(sheets, expectedSheets);

    // The spies start after the arrow keys, so they count only what Enter sends.
    QSignalSpy jump(m_pSearch, &VelSMDataViewWidgetSearch::sigJumpToCheckXingCaiItemByID);
    QSignalSpy search(m_pSearch, &VelSMDataViewWidgetSearch::sigSearchDataItem);
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    if (nJumpSubType) {
        QCOMPARE(jump.count(), 1);
        QCOMPARE(jump.first().at(0).toInt(), 10);
        QCOMPARE(jump.first().at(1).toInt(), nJumpSubType);
        QCOMPARE(search.count(), 0);
        // The box receives the plain name, without the colour tags of the row text.
        QCOMPARE(
            m_pLineEdit->text(), nJumpSubType == 1002 ? QStringLiteral("热轧工字钢") : QStringLiteral("轻型工字钢"));
    } else {
        QCOMPARE(jump.count(), 0);
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.first().at(0).toString(), QStringLiteral("工字"));
        // A plain search also closes the list, although its text still has matches.
        QVERIFY(m_pList->isHidden());
    }
}

void TestQuickSearch::enterWithHint()
{
    QSignalSpy search(m_pSearch, &VelSMDataViewWidgetSearch::sigSearchDataItem);
    QCOMPARE(m_pLineEdit->text(), VelSMLineEdit::searchHint());
    // With the hint in the box, Enter sends an empty search text and not the hint itself.
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.first().at(0).toString(), QString());

    m_pLineEdit->setText(QStringLiteral(" 20*3 "));
    QTest::mouseClick(m_pSearch->findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(search.count(), 2);
    QCOMPARE(search.last().at(0).toString(), QStringLiteral(" 20*3 ")); // the table view trims
}

void TestQuickSearch::clickIntoHint()
{
    // The first click removes the hint. A second click, after typing, must leave the text alone.
    QTest::mouseClick(m_pLineEdit, Qt::LeftButton);
    QCOMPARE(m_pLineEdit->text(), QString());
    InputMethod::typeKeys(m_pLineEdit, QStringLiteral("20"));
    QTest::mouseClick(m_pLineEdit, Qt::LeftButton);
    QCOMPARE(m_pLineEdit->text(), QStringLiteral("20"));
}

void TestQuickSearch::arrowsWhileHidden()
{
    m_pLineEdit->setText(QStringLiteral("xyz"));
    QVERIFY(m_pList->isHidden());
    // With no list on screen the arrows must not move the current row, or a later Enter would jump
    // to a row nobody saw.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QCOMPARE(m_pList->currentRow(), -1);

    // A list closed by a commit ignores the arrows too.
    m_pLineEdit->setText(QStringLiteral("工字"));
    // No row is current here, so Enter makes a plain search and closes the list while its two
    // matches are still filled in.
    QTest::keyClick(m_pLineEdit, Qt::Key_Return);
    QVERIFY(m_pList->isHidden());
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QCOMPARE(m_pList->currentRow(), -1);
    // rows() can still return labels of the closed list, so a mark set out of sight would be found
    // here.
    for (ZClickLabel* pRow : rows())
        QCOMPARE(pRow->styleSheet(), QString());
}

void TestQuickSearch::clickRow()
{
    m_pLineEdit->setText(QStringLiteral("热轧"));
    QSignalSpy jump(m_pSearch, &VelSMDataViewWidgetSearch::sigJumpToCheckXingCaiItemByID);
    // The second match lies in section 11, so the jump has to carry the section of the clicked row
    // and not that of the first one.
    ZClickLabel* pSecond = rows().at(1);
    QTest::mouseClick(pSecond, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(jump.count(), 1);
    QCOMPARE(jump.first().at(0).toInt(), 11);
    QCOMPARE(jump.first().at(1).toInt(), 1101);
    QCOMPARE(m_pLineEdit->text(), QStringLiteral("热轧槽钢"));
    // Clicking a row must leave the keyboard with the box, so that typing can go on at once.
    QVERIFY(m_pLineEdit->hasFocus());
    // The chosen name matches itself, so the list shows it until the new table resets the box.
    QCOMPARE(rows().size(), 1);
    QVERIFY(!m_pList->isHidden());
}

void TestQuickSearch::focusOutHides()
{
    auto* pOther = new QLineEdit(m_pHost);
    pOther->show();
    m_pLineEdit->setText(QStringLiteral("钢"));
    QVERIFY(!m_pList->isHidden());
    pOther->setFocus();
    // Retries for a while, so the list may also close a little after the focus has moved.
    QTRY_VERIFY(m_pList->isHidden());
}

void TestQuickSearch::textColour_data()
{
    QTest::addColumn<QString>("strText");
    QTest::addColumn<bool>("bGrey");
    QTest::newRow("the hint") << VelSMLineEdit::searchHint() << true;
    QTest::newRow("typed text") << QStringLiteral("20×3") << false;
    QTest::newRow("a chosen name") << QStringLiteral("热轧槽钢") << false;
}

void TestQuickSearch::textColour()
{
    // Only the hint is grey: the darkest pixel of the text tells.
    QFETCH(QString, strText);
    QFETCH(bool, bGrey);
    // A fresh box already shows the hint. Going through "20" first means that the hint case has to
    // turn the colour back to grey.
    m_pLineEdit->setText(QStringLiteral("20"));
    m_pLineEdit->setText(strText);
    m_pLineEdit->clearFocus(); // no cursor in the picture
    const QImage image = m_pLineEdit->grab().toImage();
    // Smoothed edges of letters are lighter than their strokes on a light ground, so the minimum
    // comes closest to the text colour. The margin of 3 pixels keeps the frame out of the
    // measurement.
    int nDarkest = 255;
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x)
            nDarkest = qMin(nDarkest, qGray(image.pixel(x, y)));
    }
    // The hint may be no darker than 0x99 less a tolerance of 8, which is 145. Other text must
    // reach below 0x60, or 96, so the two ranges cannot overlap.
    if (bGrey)
        QVERIFY2(nDarkest >= 0x99 - 8, qPrintable(QString::number(nDarkest)));
    else
        QVERIFY2(nDarkest < 0x60, qPrintable(QString::number(nDarkest)));
}

void TestQuickSearch::typingReplacesHint_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<int>("nKey"); // pressed after the typed text; 0: none
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("a digit") << QStringLiteral("2") << 0 << QStringLiteral("2");
    QTest::newRow("a size") << QStringLiteral("20x3") << 0 << QStringLiteral("20x3");
    QTest::newRow("a Chinese character") << QStringLiteral("槽") << 0 << QStringLiteral("槽");
    QTest::newRow("Backspace") << QString() << int(Qt::Key_Backspace) << QString();
    QTest::newRow("Delete") << QString() << int(Qt::Key_Delete) << QString();
    // An arrow key changes no text, so it must not count as typing.
    QTest::newRow("an arrow key keeps the hint") << QString() << int(Qt::Key_Left) << VelSMLineEdit::searchHint();
}

void TestQuickSearch::typingReplacesHint()
{
    QFETCH(QString, strTyped);
    QFETCH(int, nKey);
    QFETCH(QString, strExpected);
    // A jump from the drop-down; the new table's load puts the hint back.
    m_pLineEdit->setText(QStringLiteral("热轧"));
    QSignalSpy jump(m_pSearch, &VelSMDataViewWidgetSearch::sigJumpToCheckXingCaiItemByID);
    QTest::mouseClick(rows().at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(jump.count(), 1);
    // The test plays the part of the table load here and sets the hint itself.
    m_pLineEdit->setText(VelSMLineEdit::searchHint());
    // The box never lost the focus, so the next key brings no focus event with it. The hint has to
    // give way to the key press alone.
    QVERIFY(m_pLineEdit->hasFocus());

    InputMethod::typeKeys(m_pLineEdit, strTyped);
    if (nKey)
        QTest::keyClick(m_pLineEdit, Qt::Key(nKey));
    QCOMPARE(m_pLineEdit->text(), strExpected);
}

void TestQuickSearch::pasteReplacesHint()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    QCOMPARE(m_pLineEdit->text(), VelSMLineEdit::searchHint());
    // Ctrl+V changes the text without typing a character. Were the hint not removed, 25 would be
    // inserted into it.
    QTest::keyClick(m_pLineEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_pLineEdit->text(), QStringLiteral("25"));

    // So does what an input method commits.
    m_pLineEdit->setText(VelSMLineEdit::searchHint());
    InputMethod::commit(m_pLineEdit, QStringLiteral("槽钢"));
    QCOMPARE(m_pLineEdit->text(), QStringLiteral("槽钢"));
}

void TestQuickSearch::refilledList()
{
    // The list of the next keystroke shows its own rows only, none of them marked.
    m_pLineEdit->setText(QStringLiteral("钢"));
    QCOMPARE(rows().size(), 10);
    // Two presses mark row 1, a row that also exists in the shorter list that follows. A mark left
    // over on its label would show there.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QCOMPARE(rows().at(1)->styleSheet(), kMarked);
    m_pLineEdit->setText(QStringLiteral("热轧"));
    QStringList texts;
    for (ZClickLabel* pRow : rows()) {
        texts << pRow->text();
        QCOMPARE(pRow->styleSheet(), QString());
    }
    QCOMPARE(texts,
        (QStringList { kGreen + QStringLiteral("热轧</font>工字钢"), kGreen + QStringLiteral("热轧</font>槽钢") }));
    QCOMPARE(m_pList->height(), 18 * 2 + 3);
    QCOMPARE(m_pList->currentRow(), -1);
    // Counting starts afresh: the first Down after a refill marks row 0 and does not continue from
    // the old row 1.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QCOMPARE(m_pList->currentRow(), 0);
    // currentRowText() gives the row text with its colour tags, the same string the label holds.
    QCOMPARE(m_pList->currentRowText(), texts.first());
    // A row that went with a shorter list is not marked by the arrows.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    // The third Down on two rows runs past the end. The current row stays at 1, although the
    // earlier list had ten.
    QTest::keyClick(m_pLineEdit, Qt::Key_Down);
    QCOMPARE(m_pList->currentRow(), 1);
}

// The first three rows expect the window's shortcut to win over the box. Ctrl+A is the opposite
// case, a key the line edit uses itself.
void TestQuickSearch::returnLeftToShortcuts_data()
{
    QTest::addColumn<int>("nKey");
    QTest::addColumn<int>("nModifiers");
    QTest::addColumn<bool>("bShortcut"); // the window's shortcut on the same keys fires
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+A selects in the box") << int(Qt::Key_A) << int(Qt::ControlModifier) << false;
}

void TestQuickSearch::returnLeftToShortcuts()
{
    // Keys the box does not use go to a shortcut of its window, as from any line edit.
    QFETCH(int, nKey);
    QFETCH(int, nModifiers);
    QFETCH(bool, bShortcut);
    // The keypad flag is left out of the key sequence but kept in the key press, so Enter on the
    // keypad must trigger a shortcut set on plain Enter. The shortcut is a local object and is
    // destroyed before cleanup() deletes its parent.
    QShortcut shortcut(QKeySequence(nKey | (nModifiers & ~Qt::KeypadModifier)), m_pHost);
    QSignalSpy activated(&shortcut, &QShortcut::activated);
    QSignalSpy search(m_pSearch, &VelSMDataViewWidgetSearch::sigSearchDataItem);
    m_pLineEdit->setText(QStringLiteral("20"));
    QTest::keyClick(m_pLineEdit, Qt::Key(nKey), Qt::KeyboardModifiers(nModifiers));
    QCOMPARE(activated.count(), bShortcut ? 1 : 0);
    // A Return taken by the shortcut must not start a search too. Without such a shortcut, as in
    // marking(), the same key does.
    QCOMPARE(search.count(), 0);
    // Ctrl+A selects the whole text in the box; when the shortcut fires, the box is left with no
    // selection.
    QCOMPARE(m_pLineEdit->selectedText(), bShortcut ? QString() : QStringLiteral("20"));
}

TESSALY_TEST_MAIN(TestQuickSearch)
#include "tst_quicksearch.moc"
