// A user's search through the whole program under a real X server, on the
// built catalogue: in the I-beam table they type "HN400×200", take the
// designation the drop-down offers and land on the HN row; then the same text
// with Enter, and the hint's way there. Pictures go to the build folder.
#include "InputMethod.h"
#include "StagedProgram.h"
#include "TestMain.h"
#include "VelNormTableModel.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMLineEdit.h"
#include "VelSMMainWindow.h"
#include "VelSMOperateWidget.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelScrollWidget.h"
#include "VelSubMenuItemButton.h"
#include "VelTableView.h"
#include "ZClickLabel.h"

#include <QLabel>
#include <QTextBrowser>

namespace {

// Finds a category by the exact text of a label inside its button, and gives nullptr when no label
// matches, which callers must check.
VelOperateButton* profileButton(VelSMOperateWidget* pPanel, const QString& strName)
{
    for (VelOperateButton* pButton : pPanel->xingCaiScroller()->buttonList()->buttons()) {
        for (const QLabel* pCaption : pButton->findChildren<QLabel*>()) {
            if (pCaption->text() == strName)
                return pButton;
        }
    }
    return nullptr;
}

// Gives the text of the first checked caption, or an empty string while none is checked. It can
// therefore be polled by QTRY_COMPARE until the expected sub-type appears.
QString checkedSubType(VelSMOperateWidget* pPanel)
{
    for (VelSubMenuItemButton* pCaption : pPanel->subMenu()->findChildren<VelSubMenuItemButton*>()) {
        if (pCaption->isChecked())
            return pCaption->text();
    }
    return QString();
}

} // namespace

class TestSearchJourney : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hnFromTheIBeams();

private:
    void openIBeams();

    // These four are set by hnFromTheIBeams and point into a window local to it, so they are valid
    // only while that method runs. openIBeams depends on the panel and the view being set.
    VelSMMainWindow* m_pWindow = nullptr;
    VelSMOperateWidget* m_pPanel = nullptr;
    VelSMDataViewWidget* m_pView = nullptr;
    VelSMLineEdit* m_pBox = nullptr;
};

void TestSearchJourney::initTestCase()
{
    // The copy reports failure through its text: an empty string means the catalogue is in place,
    // anything else becomes the failure message.
    const QString strError = StagedProgram::copyBuiltCatalogue(
        QStringLiteral(TESSALY_PROGRAM_DIR), QStringLiteral(TESSALY_TESSCORE_FILE_NAME));
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

// Brings the table back to a known start, and is called again before each new search. After a
// search has landed on a single HN row, this click must return both the sub-type and the full
// table, whose first designation is "10".
void TestSearchJourney::openIBeams()
{
    VelOperateButton* pIBeams = profileButton(m_pPanel, QStringLiteral("工字钢"));
    QVERIFY(pIBeams);
    QTest::mouseClick(pIBeams->icon(), Qt::LeftButton);
    QTRY_COMPARE(checkedSubType(m_pPanel), QStringLiteral("热轧工字钢"));
    QVERIFY(m_pView->isVisible());
    QCOMPARE(m_pView->tableModel()->index(0, 0).data().toString(), QStringLiteral("10"));
}

void TestSearchJourney::hnFromTheIBeams()
{
    VelSMMainWindow window;
    m_pWindow = &window;
    window.move(20, 20);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    m_pPanel = window.centralWidget()->operateWidget();
    m_pView = window.centralWidget()->bottomWidget()->dataView();
    QVERIFY(m_pView);
    m_pBox = m_pView->findChild<VelSMLineEdit*>();
    auto* pList = m_pView->findChild<VelSMDataViewSearchResultWidget*>();
    auto* pTable = m_pView->findChild<VelTableView*>();
    openIBeams();

    // Click into the box, type, and take the designation the drop-down offers.
    QTest::mouseClick(m_pBox, Qt::LeftButton);
    QTRY_VERIFY(m_pBox->hasFocus());
    InputMethod::typeKeys(m_pBox, QStringLiteral("HN400×200"));
    QTRY_VERIFY(pList->isVisible());
    ZClickLabel* pEntry = nullptr;
    for (ZClickLabel* pRow : pList->findChildren<ZClickLabel*>()) {
        // Labels hold rich text: the typed part "HN400×200" ends at the closing font tag and the
        // rest of the designation follows it, then the sub-type. Hidden labels are passed over
        // because they are not on offer.
        if (!pRow->isHidden() && pRow->text().contains(QStringLiteral("HN400×200</font>×8×13 · 窄翼缘HN")))
            pEntry = pRow;
    }
    QVERIFY(pEntry);
    // Gives the event loop time to finish painting before the picture is taken. save() returns
    // false when the file cannot be written, and that fails the test.
    QTest::qWait(200);
    QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/search-dropdown.png")));
    QTest::mouseClick(pEntry, Qt::LeftButton);

    // Taking the entry must change the sub-type, narrow the table to one row, make that row
    // current and put the full designation in the box, not just the part that was typed.
    QTRY_COMPARE(checkedSubType(m_pPanel), QStringLiteral("窄翼缘HN"));
    QCOMPARE(m_pView->tableModel()->rowCount(), 1);
    QCOMPARE(m_pView->tableModel()->index(0, 0).data().toString(), QStringLiteral("HN400×200×8×13"));
    QCOMPARE(pTable->currentIndex(), m_pView->tableModel()->index(0, 0));
    QCOMPARE(m_pBox->text(), QStringLiteral("HN400×200×8×13"));
    QTRY_VERIFY(!pList->isVisible());
    QTest::qWait(200);
    QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/search-landed.png")));

    // The same text with Enter in the I-beam table: the hint offers the way there.
    openIBeams();
    QTest::mouseClick(m_pBox, Qt::LeftButton);
    // The box still holds text from the previous landing; with it selected, the typed keys replace
    // it instead of adding to it.
    m_pBox->selectAll();
    InputMethod::typeKeys(m_pBox, QStringLiteral("HN400×200"));
    QTest::keyClick(m_pBox, Qt::Key_Return);
    auto* pHint = m_pView->findChild<VelSMDataViewFindNoDataWidget*>();
    QTRY_VERIFY(pHint->isVisible());
    QTextBrowser* pSecond = pHint->secondTextView();
    QVERIFY(pSecond->isVisible());
    // U+2060 is the invisible word joiner. It is taken out of the plain text first, since it would
    // otherwise break the comparison with the visible wording.
    QVERIFY(pSecond->toPlainText().remove(QChar(0x2060)).startsWith(QStringLiteral("在窄翼缘HN中找到HN400×200×8×13")));
    QTest::qWait(200);
    QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/search-hint.png")));
    // Sends the browser's link signal directly instead of clicking at a text position, so the
    // check does not depend on where the line was laid out.
    emit pSecond->anchorClicked(QUrl(QStringLiteral("#found")));
    QTRY_COMPARE(checkedSubType(m_pPanel), QStringLiteral("窄翼缘HN"));
    QCOMPARE(m_pView->tableModel()->rowCount(), 1);
    QCOMPARE(m_pView->tableModel()->index(0, 0).data().toString(), QStringLiteral("HN400×200×8×13"));

    // A property query in the I-beam table: the lightest meeting it first.
    openIBeams();
    m_pBox->setText(QStringLiteral("Wx>=800"));
    QTest::keyClick(m_pBox, Qt::Key_Return);
    const VelNormTableModel* pModel = m_pView->tableModel();
    // With fewer than two rows the loop below would have no pair to compare and would pass for
    // nothing.
    QVERIFY(pModel->rowCount() > 1);
    // Compares each row with the one before it, so equal masses are allowed but a lighter row
    // after a heavier one is not. The lightest match, "36a", must then be in row 0.
    for (int r = 1; r < pModel->rowCount(); ++r)
        QVERIFY(pModel->index(r - 1, 8).data().toDouble() <= pModel->index(r, 8).data().toDouble());
    QCOMPARE(pModel->index(0, 0).data().toString(), QStringLiteral("36a"));
    // The mass column beside the designations, for the picture.
    pTable->scrollTo(pModel->index(0, 8), QAbstractItemView::PositionAtTop);
    QTest::qWait(200);
    QVERIFY(window.grab().save(QStringLiteral(SCREENSHOT_DIR "/search-property.png")));
}

TESSALY_STAGED_TEST_MAIN(TestSearchJourney)
#include "tst_searchjourney.moc"
