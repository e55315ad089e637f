// From a click on a welded item to copied figures, on the real catalogue: the
// bottom panel, the section picture of Tesscore and the calculator together.
#include "InputMethod.h"
#include "ModalBoxCatcher.h"
#include "StagedCatalogue.h"
#include "TestMain.h"
#include "VelDensityComboBox.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCalcPropertiesPanel.h"
#include "VelSMCalcPropertyRow.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultTitleWidget.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMDataViewWidget.h"
#include "VelSMLineEdit.h"
#include "VelSMNoRightClickLineEdit.h"
#include "VelSMOperateWidget.h"
#include "VelScrollWidget.h"
#include "ZCustomButton.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <QSignalSpy>
#include <cmath>

namespace {

// A welded H-beam worked out by hand: two flanges B x tf and the web between them.
struct HBeam
{
    // Height, flange width, web thickness and flange thickness, in mm. The methods divide down to
    // the units the calculator shows.
    double dH, dB, dTw, dTf;
    // In mm² first, then divided by 100. For 400, 200, 8, 12: two flanges give 4800 and the web
    // 376 x 8 = 3008, together 7808 mm², or 78.08 cm².
    double areaCm2() const { return (2 * dB * dTf + (dH - 2 * dTf) * dTw) / 100; }
    // cm² x g/cm³ x 100 cm gives g per metre.
    double weightKgPerM(double dDensity) const { return areaCm2() * dDensity / 1000 * 100 / 1000; }
    // Outer faces of the flanges, their inner faces beside the web, the flange
    // edges and both web faces.
    double surfaceM2PerM() const { return (2 * dB + 2 * (dB - dTw) + 4 * dTf + 2 * (dH - 2 * dTf)) / 1000; }
    // The outer rectangle less the two rectangles beside the web (cm⁴), over
    // half the height (cm³); the plastic modulus as twice the first moment of
    // a half: the flange at its centre's distance, the half web at a quarter
    // of its height.
    double ixCm4() const
    {
        // Clear web height between the flanges: 400 - 2 x 12 = 376.
        const double dWeb = dH - 2 * dTf;
        // The two rectangles beside the web are together dB - dTw wide, here 192. Dividing by 12
        // completes the formula for a rectangle and 1e4 turns mm⁴ into cm⁴, which gives 21614.865
        // for the beam 400, 200, 8, 12.
        return (dB * dH * dH * dH - (dB - dTw) * dWeb * dWeb * dWeb) / 12 / 1e4;
    }
    // dH / 20 is half the height, converted from mm to cm in the same step: 400 gives 20, so Wx is
    // 21614.865 / 20 = 1080.743.
    double wxCm3() const { return ixCm4() / (dH / 20); }
    // Both operands are already in cm, so the root of cm⁴ over cm² needs no further conversion:
    // about 16.64 for the same beam.
    double ixCm() const { return std::sqrt(ixCm4() / areaCm2()); }
    double wpxCm3() const
    {
        const double dWeb = dH - 2 * dTf;
        // Traced for 400, 200, 8, 12: the flange gives 2400 x 388 / 2 = 465600, the half web 8 x
        // 188 x 94 = 141376. Twice their sum over 1e3 is 1213.952 cm³.
        return 2 * (dB * dTf * (dH - dTf) / 2 + dTw * dWeb / 2 * dWeb / 4) / 1e3;
    }
};

// A figure as shown (two blanks first), read back as a number.
double shown(const VelSMCalcResultItemWidget* pRow)
{
    return pRow->valueEdit()->text().toDouble();
}

} // namespace

// Each test drives the real window as a user does: chooseWelded() clicks an item, typeHBeam() or
// typeBoxes() fills the picture's boxes, and the result is read from the calculator's rows.
// Leaving the last box starts the calculation, so the tests need no click on the button. init()
// builds a new window for each test and each data row, so no widget state passes from one to the
// next.
class TestWeldCalculation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void weldedHBeam();
    void densityWithDecimalClearsFigures();
    void densityInGramsPerCm3();
    void everyItemTyped_data();
    void everyItemTyped();
    void impossibleSizes();
    void buttonAfterAnotherItem_data();
    void buttonAfterAnotherItem();
    void labelsPerItem_data();
    void labelsPerItem();
    void fullWidthInput_data();
    void fullWidthInput();
    void sectionProperties();
    void propertiesHeldBackAtTheLimits_data();
    void propertiesHeldBackAtTheLimits();

private:
    // Finds a picture box by its dimension name, such as "tw"; null if the current item has no
    // such box.
    QLineEdit* editor(const QString& strName) const;
    // The picture's box that has the keyboard focus, or null while none has it.
    QLineEdit* focusedEditor() const;
    void chooseWelded(const QString& strName);
    void typeHBeam();
    // Types each value into the box that is open, as a new user does, moving on with nKey.
    void typeBoxes(const QStringList& values, Qt::Key nKey);
    QStringList figures() const;

    // Created in init() and deleted in cleanup(). The pointers below lead to widgets obtained
    // through it and are set again by the next init().
    VelSMCentralWidget* m_pCentral = nullptr;
    VelSMCentralBottomWidget* m_pBottom = nullptr;
    VelSMCalcResultWidget* m_pCalculator = nullptr;
    // Held as a plain QWidget because the tests identify it by class name and reach its boxes
    // through findChildren().
    QWidget* m_pPicture = nullptr;
};

void TestWeldCalculation::initTestCase()
{
    // stage() reports failure as a text, so an empty string means that the files are in place.
    const QString strError = StagedCatalogue::stage(QString());
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    const QString strDb = QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db");
    // QFile::copy() does not overwrite, so the old database has to go first. The check on remove()
    // also requires that a Section.db was there to be replaced.
    QVERIFY(QFile::remove(strDb));
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_SECTION_DB), strDb));
}

void TestWeldCalculation::init()
{
    m_pCentral = new VelSMCentralWidget;
    m_pCentral->show();
    // Widgets get keyboard focus only in an active window. Without this and the wait below, the
    // hasFocus() checks and the typing that depends on them would fail.
    QApplication::setActiveWindow(m_pCentral);
    QVERIFY(QTest::qWaitForWindowActive(m_pCentral));
    m_pBottom = m_pCentral->bottomWidget();
    m_pCalculator = m_pBottom->findChild<VelSMCalcResultWidget*>();
    QVERIFY(m_pCalculator);
    // Looks only at direct children, and by class name, so that the picture as a whole is taken
    // and not a widget nested deeper in the panel.
    for (QWidget* pChild : m_pBottom->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->inherits("VelHanJieWidget"))
            m_pPicture = pChild;
    }
    QVERIFY(m_pPicture);
}

void TestWeldCalculation::cleanup()
{
    // Runs after each test and each data row, also after a failed one, so the next init() starts
    // without an old window competing for the focus.
    delete m_pCentral;
    m_pCentral = nullptr;
}

QLineEdit* TestWeldCalculation::editor(const QString& strName) const
{
    // Looked up afresh at each call, since choosing another item changes which boxes the picture
    // holds. The tooltip carries the dimension name.
    for (QLineEdit* pEditor : m_pPicture->findChildren<QLineEdit*>()) {
        if (pEditor->toolTip() == strName)
            return pEditor;
    }
    return nullptr;
}

QLineEdit* TestWeldCalculation::focusedEditor() const
{
    for (QLineEdit* pEditor : m_pPicture->findChildren<QLineEdit*>()) {
        if (pEditor->hasFocus())
            return pEditor;
    }
    return nullptr;
}

// Works for items with any number of boxes because it follows the focus instead of names. A failed
// check returns from this helper only: the test is marked as failed, but its caller goes on with
// the next statement.
void TestWeldCalculation::typeBoxes(const QStringList& values, Qt::Key nKey)
{
    for (const QString& strValue : values) {
        // The focus may move to the next box a moment after the key, so this runs the event loop
        // until a box has it.
        QTRY_VERIFY(focusedEditor());
        QLineEdit* pEditor = focusedEditor();
        QVERIFY(pEditor->isVisible());
        // Typing adds to whatever is in the box, so an old value would spoil the number. A caller
        // that wants to fill the same item twice has to choose it again first, which empties the
        // boxes.
        QCOMPARE(pEditor->text(), QString());
        // An empty box shows its dimension name as the placeholder, and the tooltip gives the same
        // name.
        QCOMPARE(pEditor->placeholderText(), pEditor->toolTip());
        QTest::keyClicks(pEditor, strValue);
        QTest::keyClick(pEditor, nKey);
    }
}

// The texts as displayed, in the order area, weight, surface, so that a test can compare all three
// at once.
QStringList TestWeldCalculation::figures() const
{
    return { m_pCalculator->areaRow()->valueEdit()->text(), m_pCalculator->weightRow()->valueEdit()->text(),
        m_pCalculator->surfaceRow()->valueEdit()->text() };
}

// Compares the whole caption, so the name must be exactly the one on the button. An unknown name
// fails the test rather than leaving the previous item in place unnoticed.
void TestWeldCalculation::chooseWelded(const QString& strName)
{
    VelOperateButtonListWidget* pList = m_pCentral->operateWidget()->hanJieScroller()->buttonList();
    for (VelOperateButton* pButton : pList->buttons()) {
        for (QLabel* pCaption : pButton->findChildren<QLabel*>()) {
            if (pCaption->text() == strName) {
                // The click goes to the icon inside the button, and the loop ends there because
                // one click must choose one item.
                QTest::mouseClick(pButton->icon(), Qt::LeftButton);
                return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("no welded button ") + strName));
}

void TestWeldCalculation::typeHBeam()
{
    // The first box is open with the focus; Return moves on through H, B, tw, tf.
    for (const auto& box :
        { qMakePair(QStringLiteral("H"), QStringLiteral("400")), qMakePair(QStringLiteral("B"), QStringLiteral("200")),
            qMakePair(QStringLiteral("tw"), QStringLiteral("8")),
            qMakePair(QStringLiteral("tf"), QStringLiteral("12")) }) {
        // The box is looked up by name before its focus is awaited, so this also checks that
        // Return visits the boxes in this order. The Return after tf completes the input and
        // brings the figures.
        QLineEdit* pEditor = editor(box.first);
        QVERIFY2(pEditor, qPrintable(box.first));
        QTRY_VERIFY2(pEditor->hasFocus(), qPrintable(box.first));
        QTest::keyClicks(pEditor, box.second);
        QTest::keyClick(pEditor, Qt::Key_Return);
    }
}

void TestWeldCalculation::weldedHBeam()
{
    ModalBoxCatcher catcher;
    // From a profile's table to the welded H-beam's calculator.
    QTest::mouseClick(
        m_pCentral->operateWidget()->xingCaiScroller()->buttonList()->buttons().first()->icon(), Qt::LeftButton);
    // With a profile's table showing, the calculator must be out of the way. Below, the welded
    // item reverses this: calculator shown, table hidden.
    QVERIFY(m_pCalculator->isHidden());
    chooseWelded(QStringLiteral("H型钢"));
    QVERIFY(!m_pCalculator->isHidden());
    QVERIFY(m_pBottom->dataView()->isHidden());
    QCOMPARE(m_pBottom->findChild<QLabel*>()->text(), QStringLiteral("焊接H型钢"));
    QCOMPARE(m_pCalculator->geometry().topLeft(), QPoint(316, 0));
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), 4);
    VelSMCustomButton* pButton = m_pCalculator->titleRow()->calcButton();
    // No box is filled yet, so there is nothing to calculate.
    QVERIFY(!pButton->isEnabled());

    typeHBeam();
    const HBeam beam { 400, 200, 8, 12 };
    // Figures appear with two leading blanks, at most three decimals and no trailing zeros:
    // 61.2928 is shown as 61.293, and 78.08 stays as it is.
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  78.08"));
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));
    QCOMPARE(m_pCalculator->surfaceRow()->valueEdit()->text(), QStringLiteral("  1.584"));
    // The texts above pin the format; these three checks tie the numbers to the hand calculation.
    // 0.0005 is half a unit of the third decimal, the most that rounding can add.
    QVERIFY(qAbs(shown(m_pCalculator->areaRow()) - beam.areaCm2()) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(7850)) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->surfaceRow()) - beam.surfaceM2PerM()) < 0.0005);
    QVERIFY(pButton->isEnabled());

    // Aluminium from the menu: the weight follows at once.
    m_pCalculator->densityRow()->comboBox()->menu()->actions().at(1)->trigger();
    // 78.08 cm² at 2700 gives 21.0816, shown rounded. The area does not depend on the density and
    // must stay the same.
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(2700)) < 0.0005);
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  78.08"));

    // The button repeats the calculation and is disabled until the next change.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(!pButton->isEnabled());
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));

    QTest::mouseClick(m_pCalculator->areaRow()->copyButton(), Qt::LeftButton);
    // The copied text leaves out the two blanks that the row shows before the number.
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("78.08"));

    // Choosing the item again empties the figures and the boxes.
    chooseWelded(QStringLiteral("H型钢"));
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->surfaceRow()->valueEdit()->text(), QString());
    QCOMPARE(catcher.texts(), QStringList());
}

void TestWeldCalculation::densityWithDecimalClearsFigures()
{
    chooseWelded(QStringLiteral("H型钢"));
    typeHBeam();
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));

    VelSMLineEdit* pDensity = m_pCalculator->densityRow()->comboBox()->lineEdit();
    QTest::mouseClick(pDensity, Qt::LeftButton);
    QTRY_VERIFY(pDensity->hasFocus());
    // Selecting the old density first makes the typed text replace it instead of extending it.
    pDensity->selectAll();
    QTest::keyClicks(pDensity, QStringLiteral("2700.5"));
    // Typing alone changes nothing yet.
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    // No answer for a density with decimals: no steel figures beside it, and the reason.
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QString());
    // All three figures go, also area and surface, which do not depend on the density: a refused
    // request leaves nothing on show from the previous one.
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->surfaceRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->usageNote()->text(), QStringLiteral("理论比重应为整数Kg/m³，如7850，或g/cm³值，如7.85"));

    pDensity->selectAll();
    QTest::keyClicks(pDensity, QStringLiteral("2700"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    // The dimensions were not typed again. They outlast the refused density, so a valid one with
    // Return is enough to bring back the figures and the ordinary note.
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));
    QCOMPARE(m_pCalculator->usageNote()->text(),
        QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】"));
}

void TestWeldCalculation::densityInGramsPerCm3()
{
    chooseWelded(QStringLiteral("H型钢"));
    typeHBeam();
    VelSMLineEdit* pDensity = m_pCalculator->densityRow()->comboBox()->lineEdit();
    QTest::mouseClick(pDensity, Qt::LeftButton);
    QTRY_VERIFY(pDensity->hasFocus());
    pDensity->selectAll();
    QTest::keyClicks(pDensity, QStringLiteral("2.7"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    // A value in g/cm³ is turned into Kg/m³ in the box itself: 2.7 x 1000 = 2700. The weight is
    // therefore the same as for aluminium entered as 2700.
    QCOMPARE(pDensity->text(), QStringLiteral("2700"));
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));
    // Also as an input method types it.
    pDensity->selectAll();
    InputMethod::commit(pDensity, QStringLiteral("７．８５"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    // The full-width digits and point are read as 7.85 and then converted in the same way, which
    // leads back to the steel weight.
    QCOMPARE(pDensity->text(), QStringLiteral("7850"));
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));
}

void TestWeldCalculation::everyItemTyped_data()
{
    QTest::addColumn<QString>("strItem");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("nKey");
    QTest::addColumn<QString>("strArea");

    // Item names are UTF-8 and the sizes plain ASCII, split at the blanks into one value per box.
    // The key belongs to the row name because some items appear once with Return and once with
    // Tab.
    auto add = [](const char* pszItem, const char* pszValues, Qt::Key nKey, const char* pszArea) {
        const QString strItem = QString::fromUtf8(pszItem);
        QTest::addRow("%s, %s", pszItem, nKey == Qt::Key_Tab ? "Tab" : "Return")
            << strItem << QString::fromLatin1(pszValues).split(QLatin1Char(' ')) << int(nKey)
            << QString::fromLatin1(pszArea);
    };
    // Areas worked out by hand from the dimensions (pi as 3.14159).
    add("H型钢", "400 200 8 12", Qt::Key_Return, "78.08");
    // A number left with a bare decimal point, "12.", must count as 12.
    add("H型钢", "400 200 8 12.", Qt::Key_Tab, "78.08");
    // The boxes run: height, first flange width and thickness, second flange width and thickness,
    // web. So 200 x 14 + 300 x 20 + (600 - 34) x 10 = 14460 mm², or 144.6 cm².
    add("不对称H", "600 200 14 300 20 10", Qt::Key_Tab, "144.6");
    add("T型钢", "300 200 10 16", Qt::Key_Return, "60.4");
    add("箱形", "500 400 16 20", Qt::Key_Tab, "307.2");
    // Four flanges of 300 x 20 give 24000. The two webs cross, so their common 12 x 12 counts
    // once: 560 x 12 + 548 x 12 = 13296. Together 372.96 cm².
    add("十字形", "600 300 12 20", Qt::Key_Return, "372.96");
    add("圆管", "219 6", Qt::Key_Tab, "40.15");
    // The section through the centre of a hollow ball is a ring: pi x (300 - 10) x 10. The solid
    // ball below has a full circle instead, pi x 50².
    add("焊接球", "300 10", Qt::Key_Return, "91.106");
    add("螺栓球", "100", Qt::Key_Return, "78.54");
    add("螺栓球", "100.", Qt::Key_Tab, "78.54");
    add("钢板", "1000 20", Qt::Key_Tab, "200");
}

// Every box of every welded item takes the number typed into it at the first
// try, moving on with Return or Tab; the last one gives one calculation.
void TestWeldCalculation::everyItemTyped()
{
    QFETCH(QString, strItem);
    QFETCH(QStringList, values);
    QFETCH(int, nKey);
    QFETCH(QString, strArea);
    ModalBoxCatcher catcher;
    chooseWelded(strItem);
    // The number of boxes must match the row's values; otherwise typing them would leave a box
    // empty or run past the last one.
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), values.size());
    QVERIFY(!m_pCalculator->titleRow()->calcButton()->isEnabled());
    QSignalSpy requests(m_pCalculator, &VelSMCalcResultWidget::sigCalcResult);
    // All boxes but the last. For an item with a single box this list is empty and nothing is
    // typed, so the two checks below then look at the untouched item.
    typeBoxes(values.mid(0, values.size() - 1), Qt::Key(nKey));
    QCOMPARE(requests.count(), 0);
    QVERIFY(!m_pCalculator->titleRow()->calcButton()->isEnabled());
    typeBoxes(values.mid(values.size() - 1), Qt::Key(nKey));
    // One request exactly: the key and the loss of focus that goes with it must not each start a
    // calculation.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  ") + strArea);
    QVERIFY(shown(m_pCalculator->weightRow()) > 0);
    QVERIFY(shown(m_pCalculator->surfaceRow()) > 0);
    QVERIFY(m_pCalculator->titleRow()->calcButton()->isEnabled());
    QCOMPARE(catcher.texts(), QStringList());
}

// Sizes that cannot be made give no figures but the item's rule in red, until
// sizes that can.
void TestWeldCalculation::impossibleSizes()
{
    chooseWelded(QStringLiteral("圆管"));
    typeBoxes({ QStringLiteral("100"), QStringLiteral("60") }, Qt::Key_Return);
    // The brackets around the list are needed because the preprocessor would take the commas
    // inside the braces as separators of macro arguments.
    QCOMPARE(figures(), (QStringList { QString(), QString(), QString() }));
    // A wall of 60 in a pipe of diameter 100 is over the limit of 50.
    QCOMPARE(m_pCalculator->usageNote()->text(), QStringLiteral("壁厚t应小于D/2"));
    QCOMPARE(m_pCalculator->usageNote()->styleSheet(), QStringLiteral("color: #FF0000; background: transparent"));
    // Return has opened D again; on to t, which gets a possible thickness.
    QTest::keyClick(focusedEditor(), Qt::Key_Return);
    QTRY_COMPARE(focusedEditor()->toolTip(), QStringLiteral("t"));
    // The 5 has to replace the refused 60, while D keeps its 100. The area below proves both: pi x
    // (100 - 5) x 5 = 1492.3 mm², shown as 14.923 cm².
    QTest::keyClicks(focusedEditor(), QStringLiteral("5"));
    QTest::keyClick(focusedEditor(), Qt::Key_Return);
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  14.923"));
    QCOMPARE(m_pCalculator->usageNote()->styleSheet(), QStringLiteral("color: #666666; background: transparent"));
}

void TestWeldCalculation::buttonAfterAnotherItem_data()
{
    QTest::addColumn<bool>("bByLink");
    QTest::newRow("another welded item chosen") << false;
    QTest::newRow("the no-data hint's link followed") << true;
}

// The calculate button looks enabled exactly when every box holds a value:
// not after another item is loaded, also not after a density change.
void TestWeldCalculation::buttonAfterAnotherItem()
{
    QFETCH(bool, bByLink);
    chooseWelded(QStringLiteral("H型钢"));
    typeHBeam();
    VelSMCustomButton* pButton = m_pCalculator->titleRow()->calcButton();
    QVERIFY(pButton->isEnabled());
    if (bByLink) {
        // A profile whose table has no such size points to its welded item.
        QTest::mouseClick(
            m_pCentral->operateWidget()->xingCaiScroller()->buttonList()->buttons().first()->icon(), Qt::LeftButton);
        // Emitting the signal stands in for a click on the link, so the test need not bring up a
        // size that the table lacks.
        emit m_pBottom->dataView()->sigJumpToCheckHanjieItemByID(3);
    } else {
        chooseWelded(QStringLiteral("T型钢"));
    }
    QVERIFY(!m_pCalculator->isHidden());
    // As many boxes as the H-beam had. A count of filled boxes carried over from it would
    // therefore look complete, which is the case the next check rules out.
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), 4);
    QVERIFY(!pButton->isEnabled());
    // A density change normally recalculates. With the boxes empty it must not enable the button
    // as a side effect.
    m_pCalculator->densityRow()->comboBox()->menu()->actions().at(1)->trigger();
    QVERIFY(!pButton->isEnabled());
    typeBoxes(
        { QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("16") }, Qt::Key_Return);
    QVERIFY(pButton->isEnabled());
}

void TestWeldCalculation::labelsPerItem_data()
{
    QTest::addColumn<QString>("strItem");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("units");
    const QStringList perMetreNames { QStringLiteral("截面面积 :"), QStringLiteral("单位重量 :"),
        QStringLiteral("每米表面积 :") };
    const QStringList perMetreUnits { QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg/m"),
        QStringLiteral("m<sup>2</sup>/m") };
    const QStringList perBallNames { QStringLiteral("截面面积 :"), QStringLiteral("单球重量 :"),
        QStringLiteral("单球表面积 :") };
    const QStringList perBallUnits { QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg"),
        QStringLiteral("m<sup>2</sup>") };
    QTest::newRow("H型钢") << QStringLiteral("H型钢") << perMetreNames << perMetreUnits;
    QTest::newRow("焊接球") << QStringLiteral("焊接球") << perBallNames << perBallUnits;
    QTest::newRow("螺栓球") << QStringLiteral("螺栓球") << perBallNames << perBallUnits;
    // Per-metre wording must come back after a ball, so that labels set for one item do not stick
    // to the next.
    QTest::newRow("钢板 after a ball") << QStringLiteral("钢板") << perMetreNames << perMetreUnits;
}

// A ball's figures are those of one ball, and its rows say so.
void TestWeldCalculation::labelsPerItem()
{
    QFETCH(QString, strItem);
    QFETCH(QStringList, names);
    QFETCH(QStringList, units);
    // Every row starts from a ball's labels. An item measured per metre then has to change them
    // actively and cannot pass on the initial texts.
    chooseWelded(QStringLiteral("焊接球"));
    chooseWelded(strItem);
    QCOMPARE((QStringList { m_pCalculator->areaRow()->nameLabel()->text(),
                 m_pCalculator->weightRow()->nameLabel()->text(), m_pCalculator->surfaceRow()->nameLabel()->text() }),
        names);
    // The units are compared as markup, since the labels hold rich text for the raised 2.
    QCOMPARE((QStringList { m_pCalculator->areaRow()->unitLabel()->text(),
                 m_pCalculator->weightRow()->unitLabel()->text(), m_pCalculator->surfaceRow()->unitLabel()->text() }),
        units);
}

void TestWeldCalculation::fullWidthInput_data()
{
    QTest::addColumn<QStringList>("typedBoxes"); // H, B, tw, tf
    QTest::addColumn<QString>("strTypedDensity");
    QTest::addColumn<QStringList>("shownBoxes");
    QTest::addColumn<int>("nDensity");

    const QStringList plain { QStringLiteral("400"), QStringLiteral("200"), QStringLiteral("8"), QStringLiteral("12") };
    const QStringList full { QStringLiteral("４００"), QStringLiteral("２００"), QStringLiteral("８"),
        QStringLiteral("１２") };
    // Takes the list by value, so each call alters its own copy and the shared lists stay as they
    // are for the other rows.
    const auto with = [](QStringList boxes, int nBox, const QString& strText) {
        boxes[nBox] = strText;
        return boxes;
    };
    QTest::newRow("full-width digits") << full << QStringLiteral("７８５０") << plain << 7850;
    // Changes tf to 12.5, for which the area is (5000 + 375 x 8) / 100 = 80 cm² and the weight at
    // 2700 is 21.6.
    QTest::newRow("full-width point") << with(full, 3, QStringLiteral("１２．５")) << QStringLiteral("２７００")
                                      << with(plain, 3, QStringLiteral("12.5")) << 2700;
    // The full stop of Chinese text also counts as a decimal point, here in tw: 7.5 gives (4800 +
    // 376 x 7.5) / 100 = 76.2 cm².
    QTest::newRow("ideographic full stop") << with(full, 2, QStringLiteral("７。５")) << QStringLiteral("８９００")
                                           << with(plain, 2, QStringLiteral("7.5")) << 8900;
    QTest::newRow("half and full width mixed")
        << QStringList { QStringLiteral("4０0"), QStringLiteral("２00"), QStringLiteral("8"), QStringLiteral("1２") }
        << QStringLiteral("78５0") << plain << 7850;
}

// A Chinese input method types full-width forms into the dimension boxes and
// the density box: they count as the ASCII number they stand for.
void TestWeldCalculation::fullWidthInput()
{
    QFETCH(QStringList, typedBoxes);
    QFETCH(QString, strTypedDensity);
    QFETCH(QStringList, shownBoxes);
    QFETCH(int, nDensity);
    ModalBoxCatcher catcher;
    chooseWelded(QStringLiteral("H型钢"));
    const QStringList names { QStringLiteral("H"), QStringLiteral("B"), QStringLiteral("tw"), QStringLiteral("tf") };
    for (int i = 0; i < names.size(); ++i) {
        QLineEdit* pEditor = editor(names.at(i));
        QVERIFY2(pEditor, qPrintable(names.at(i)));
        QTRY_VERIFY2(pEditor->hasFocus(), qPrintable(names.at(i)));
        InputMethod::commit(pEditor, typedBoxes.at(i));
        // Checked before Return: the box changes the text to ASCII as it arrives, not when it is
        // left.
        QCOMPARE(pEditor->text(), shownBoxes.at(i));
        QTest::keyClick(pEditor, Qt::Key_Return);
    }

    VelSMLineEdit* pDensity = m_pCalculator->densityRow()->comboBox()->lineEdit();
    QTest::mouseClick(pDensity, Qt::LeftButton);
    QTRY_VERIFY(pDensity->hasFocus());
    pDensity->selectAll();
    InputMethod::commit(pDensity, strTypedDensity);
    QCOMPARE(pDensity->text(), QString::number(nDensity));
    QTest::keyClick(pDensity, Qt::Key_Return);

    // Built from the ASCII texts the boxes should show, so the figures are compared with what the
    // user meant and not with the raw input.
    const HBeam beam { shownBoxes.at(0).toDouble(), shownBoxes.at(1).toDouble(), shownBoxes.at(2).toDouble(),
        shownBoxes.at(3).toDouble() };
    QVERIFY(qAbs(shown(m_pCalculator->areaRow()) - beam.areaCm2()) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(nDensity)) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->surfaceRow()) - beam.surfaceM2PerM()) < 0.0005);
    QCOMPARE(catcher.texts(), QStringList());
}

// The welded H typed in and its section properties read from the panel, as a
// hand calculation gives them; copied; the panel clear of every box.
void TestWeldCalculation::sectionProperties()
{
    ModalBoxCatcher catcher;
    chooseWelded(QStringLiteral("H型钢"));
    VelSMCalcPropertiesPanel* pPanel = m_pCalculator->propertiesPanel();
    // The panel is opened before anything is typed, so the figures have to arrive in a panel that
    // is already showing.
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    QVERIFY(pPanel->isVisible());
    typeHBeam();
    const HBeam beam { 400, 200, 8, 12 };
    QMap<QString, VelSMCalcPropertyRow*> rows;
    // The map sorts its keys, so the order on screen needs a list of its own. Keys are
    // case-sensitive, which keeps "Ix" and "ix" apart.
    QStringList symbols;
    for (VelSMCalcPropertyRow* pRow : pPanel->propertyRows()) {
        rows.insert(pRow->symbol(), pRow);
        symbols << pRow->symbol();
    }
    // Besides the order, this ensures that the rows looked up below exist; a symbol missing from
    // the map would give a null pointer.
    QCOMPARE(symbols,
        (QStringList { QStringLiteral("Ix"), QStringLiteral("Iy"), QStringLiteral("Wx"), QStringLiteral("Wy"),
            QStringLiteral("ix"), QStringLiteral("iy"), QStringLiteral("Wpx"), QStringLiteral("Wpy"),
            QStringLiteral("It"), QStringLiteral("Iw") }));
    // The four properties about the x axis, for which HBeam has formulas. The remaining symbols
    // are checked here for presence and order only.
    const QList<QPair<QString, double>> byHand { { QStringLiteral("Ix"), beam.ixCm4() },
        { QStringLiteral("Wx"), beam.wxCm3() }, { QStringLiteral("ix"), beam.ixCm() },
        { QStringLiteral("Wpx"), beam.wpxCm3() } };
    for (const auto& figure : byHand) {
        const QString strShown = rows.value(figure.first)->value();
        QVERIFY2(qAbs(strShown.toDouble() - figure.second) <= 0.0005,
            qPrintable(QStringLiteral("%1: %2, by hand %3").arg(figure.first, strShown).arg(figure.second, 0, 'f', 4)));
    }
    // Unlike the calculator's rows, the panel's values carry no leading blanks.
    QCOMPARE(rows.value(QStringLiteral("Ix"))->value(), QStringLiteral("21614.865"));
    QCOMPARE(rows.value(QStringLiteral("Wpx"))->value(), QStringLiteral("1213.952"));
    QTest::mouseClick(rows.value(QStringLiteral("Wx"))->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("1080.743"));
    QCOMPARE(pPanel->totalWeightRow()->value(), QStringLiteral("61.293"));

    // Neither the picture's boxes nor the density box lie under the panel.
    const QRect panelArea(pPanel->mapToGlobal(QPoint(0, 0)), pPanel->size());
    QList<QWidget*> boxes;
    // Takes all widgets inside the picture and not just its line edits, so nothing in it may be
    // covered.
    for (QWidget* pBox : m_pPicture->findChildren<QWidget*>())
        boxes << pBox;
    boxes << m_pCalculator->densityRow()->comboBox();
    for (const QWidget* pBox : boxes) {
        const QRect boxArea(pBox->mapToGlobal(QPoint(0, 0)), pBox->size());
        QVERIFY2(!panelArea.intersects(boxArea), qPrintable(pBox->toolTip()));
    }
    // Another item empties it; it stays open.
    chooseWelded(QStringLiteral("圆管"));
    QVERIFY(pPanel->isVisible());
    for (VelSMCalcPropertyRow* pRow : pPanel->propertyRows())
        QCOMPARE(pRow->value(), QString());
    QCOMPARE(catcher.texts(), QStringList());
}

void TestWeldCalculation::propertiesHeldBackAtTheLimits_data()
{
    QTest::addColumn<QString>("strItem");
    QTest::addColumn<QStringList>("atTheLimit");
    QTest::addColumn<QString>("strMessage");
    QTest::addColumn<QStringList>("inside");
    // Each row gives a size at the limit and one 0.1 below it, with a single box changed between
    // them.
    auto add = [](const char* pszItem, const char* pszLimit, const char* pszMessage, const char* pszInside) {
        QTest::addRow("%s %s", pszItem, pszLimit)
            << QString::fromUtf8(pszItem) << QString::fromLatin1(pszLimit).split(QLatin1Char(' '))
            << QString::fromUtf8(pszMessage) << QString::fromLatin1(pszInside).split(QLatin1Char(' '));
    };
    // Boxes in typing order.
    add("H型钢", "400 200 8 200", "翼缘厚度tf应小于H/2", "400 200 8 199.9");
    // The limit counts both flanges: 580 + 20 = 600 uses up the whole height.
    add("不对称H", "600 200 580 300 20 10", "翼缘厚度t1+t2应小于H", "600 200 579.9 300 20 10");
    add("T型钢", "300 200 200 16", "腹板厚度tw应小于B", "300 200 199.9 16");
    add("箱形", "500 400 200 20", "腹板厚度tw应小于B/2", "500 400 199.9 20");
    // Here the limit itself is allowed: 600 - 2 x 20 = 560 gives figures and 560.1 does not. In
    // the other rows the limiting value is already refused.
    add("十字形", "600 560.1 12 20", "翼缘宽度B应不大于H-2tf", "600 560 12 20");
    add("圆管", "100 50", "壁厚t应小于D/2", "100 49.9");
}

// At an item's limit the panel holds no figure and the note says why; just
// inside it every figure is there.
void TestWeldCalculation::propertiesHeldBackAtTheLimits()
{
    QFETCH(QString, strItem);
    QFETCH(QStringList, atTheLimit);
    QFETCH(QString, strMessage);
    QFETCH(QStringList, inside);
    VelSMCalcPropertiesPanel* pPanel = m_pCalculator->propertiesPanel();
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    chooseWelded(strItem);
    // The possible size comes first, so that the panel holds figures which the size at the limit
    // then has to remove. On a panel still empty the second half would prove little.
    typeBoxes(inside, Qt::Key_Return);
    // Without rows the loops here would pass having checked nothing.
    QVERIFY(!pPanel->propertyRows().isEmpty());
    // A property may really be zero, but an empty text also converts to 0. Comparing with "0"
    // tells a real zero from a missing figure.
    for (VelSMCalcPropertyRow* pRow : pPanel->propertyRows())
        QVERIFY2(pRow->value().toDouble() > 0 || pRow->value() == QLatin1String("0"), qPrintable(pRow->symbol()));
    QVERIFY(!pPanel->totalWeightRow()->value().isEmpty());

    // Choosing the item again empties its boxes, which typeBoxes() requires.
    chooseWelded(strItem);
    typeBoxes(atTheLimit, Qt::Key_Return);
    QCOMPARE(m_pCalculator->usageNote()->text(), strMessage);
    for (VelSMCalcPropertyRow* pRow : pPanel->propertyRows())
        QVERIFY2(pRow->value().isEmpty(), qPrintable(pRow->symbol()));
    // The total weight is not among propertyRows(), so it needs its own check: it has to be held
    // back along with the properties.
    QCOMPARE(pPanel->totalWeightRow()->value(), QString());
}

TESSALY_STAGED_TEST_MAIN(TestWeldCalculation)
#include "tst_weldcalculation.moc"
