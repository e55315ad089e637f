// The calculator panel on its own: the density chooser, the requests it emits,
// the result rows with their copy buttons, the "ready" relay and the look.
#include "StyleSheetLook.h"
#include "TestMain.h"
#include "VelDensityComboBox.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultTitleWidget.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMLineEdit.h"
#include "VelSMNoRightClickLineEdit.h"
#include "VelSectionCalcCallbackHandlerChild.h"
#include "ZCustomButton.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonObject>
#include <QMenu>
#include <QSignalSpy>
#include <QValidator>

// Lets a QVariant carry the type, which the QList<WeldResultText> column of resultTexts_data()
// needs. The macro specialises a Qt template and so has to stand at global scope, before the
// unnamed namespace.
Q_DECLARE_METATYPE(WeldResultText)

namespace {

// Wraps the figures in the form WeldCalculation::calculate() returns them: an array with one
// object. An empty object still makes an array of size one, which is an answer; a plain
// QJsonArray() means that there is none.
QJsonArray resultOf(const QJsonObject& object)
{
    return QJsonArray { object };
}

// The raw texts in the order area, weight, surface, with the two blanks that precede a shown
// figure. The tests depend on the difference between "  " (an answer without this figure) and ""
// (no answer at all).
QStringList boxTexts(const VelSMCalcResultWidget& panel)
{
    return { panel.areaRow()->valueEdit()->text(), panel.weightRow()->valueEdit()->text(),
        panel.surfaceRow()->valueEdit()->text() };
}

} // namespace

// Nothing here calculates. The tests watch the signal sigCalcResult for requests and hand back
// answers themselves through showCalcResult(). Each test function and each data row gets a new
// panel from init(), with 7850 in the density box and the calculate button disabled.
class TestCalcResult : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void densityMenu_data();
    void densityMenu();
    void densityEditing();
    void densityMenuPlacement();
    void typedDensities_data();
    void typedDensities();
    void requests_data();
    void requests();
    void showCalcResult_data();
    void showCalcResult();
    void invalidSizes();
    void resultTexts_data();
    void resultTexts();
    void copyButton();
    void resultBoxesTakeNoMouse();
    void relay_data();
    void relay();
    void layout();
    void painting();
    void rowLabelsLookAsWithTheirStyleSheet();

private:
    // Parent and owner of the panel; cleanup() deletes both by deleting the window.
    QWidget* m_pWindow = nullptr;
    VelSMCalcResultWidget* m_pPanel = nullptr;
    // Fetched through the current panel at each call, because the panel is replaced between tests.
    VelDensityComboBox* combo() const { return m_pPanel->densityRow()->comboBox(); }
    void typeDensity(const QString& strDensity);
};

const QString kUsage = QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】");
// The tests compare the style sheets as whole strings, so even a change of spacing in the panel's
// code has to be repeated here. Grey marks the usage text, red a reason why there are no figures.
const QString kUsageStyle = QStringLiteral("color: #666666; background: transparent");
const QString kMessageStyle = QStringLiteral("color: #FF0000; background: transparent");

// Types a density without confirming it; the caller presses Return when it wants the text
// evaluated. A failed focus check leaves this helper but not the calling test.
void TestCalcResult::typeDensity(const QString& strDensity)
{
    VelSMLineEdit* pEdit = combo()->lineEdit();
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTRY_VERIFY(pEdit->hasFocus());
    pEdit->selectAll();
    // keyClicks() with an empty text presses nothing, so the selected old density would stay. For
    // any other text the first key replaces the selection, and no Delete is needed.
    if (strDensity.isEmpty())
        QTest::keyClick(pEdit, Qt::Key_Delete);
    QTest::keyClicks(pEdit, strDensity);
}

void TestCalcResult::init()
{
    m_pWindow = new QWidget;
    m_pWindow->setFixedSize(455, 365);
    m_pPanel = new VelSMCalcResultWidget(m_pWindow);
    m_pPanel->setGeometry(0, 0, 455, 365);
    m_pWindow->move(20, 20);
    m_pWindow->show();
    // The focus checks and the drop-down menu need an active window; the wait keeps a test from
    // clicking before the window system has activated it.
    QApplication::setActiveWindow(m_pWindow);
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
}

void TestCalcResult::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

void TestCalcResult::densityMenu_data()
{
    QTest::addColumn<int>("nEntry");
    QTest::addColumn<QString>("strEntry");
    QTest::addColumn<QString>("strDensity");
    // The menu shows number and material in a single text, held apart by 41 blanks. The whole text
    // is compared, so the count matters here, and densityMenuPlacement() checks that this long
    // text still fits the menu.
    const QString strGap(41, QLatin1Char(' '));
    // Choosing the density already in the box must still emit the signal and make a request,
    // although the text does not change.
    QTest::newRow("steel, the value already shown")
        << 0 << QStringLiteral("7850") + strGap + QStringLiteral("钢密度") << "7850";
    QTest::newRow("aluminium") << 1 << QStringLiteral("2700") + strGap + QStringLiteral("铝密度") << "2700";
    QTest::newRow("copper") << 2 << QStringLiteral("8900") + strGap + QStringLiteral("铜密度") << "8900";
    QTest::newRow("zinc") << 3 << QStringLiteral("7140") + strGap + QStringLiteral("锌密度") << "7140";
}

void TestCalcResult::densityMenu()
{
    QFETCH(int, nEntry);
    QFETCH(QString, strEntry);
    QFETCH(QString, strDensity);
    QCOMPARE(combo()->lineEdit()->text(), QStringLiteral("7850"));
    const QList<QAction*> actions = combo()->menu()->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions.at(nEntry)->text(), strEntry);

    // The spies have to exist before the action is triggered, since they record just what is
    // emitted afterwards. They tell the two ways into a request apart: a menu choice emits
    // sigDensityItemChange, Return in the editor sigDensityEditChange.
    QSignalSpy itemChange(m_pPanel->densityRow(), &VelSMCalcResultDensityItemWidget::sigDensityItemChange);
    QSignalSpy editChange(m_pPanel->densityRow(), &VelSMCalcResultDensityItemWidget::sigDensityEditChange);
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);
    actions.at(nEntry)->trigger();
    QCOMPARE(combo()->lineEdit()->text(), strDensity);
    QCOMPARE(itemChange.count(), 1);
    QCOMPARE(editChange.count(), 0);
    QCOMPARE(requests.count(), 1);
    // The request carries the bare number, without the blanks and the material name of the menu
    // text.
    QCOMPARE(requests.first().first().toString(), strDensity);
}

void TestCalcResult::densityEditing()
{
    VelSMLineEdit* pEdit = combo()->lineEdit();
    // Any text can be typed: the validator only writes full-width forms in ASCII.
    QString strAny = QStringLiteral("铝 7.85 g/cm3");
    int nPos = 0;
    QCOMPARE(pEdit->validator()->validate(strAny, nPos), QValidator::Acceptable);
    QCOMPARE(pEdit->focusPolicy(), Qt::ClickFocus);
    QSignalSpy itemChange(combo(), &VelDensityComboBox::sigDensityItemChange);
    QSignalSpy editChange(combo(), &VelDensityComboBox::sigDensityEditChange);
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);

    // Typing and leaving the editor emit nothing.
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTRY_VERIFY(pEdit->hasFocus());
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("7850.5"));
    // Losing the focus makes a QLineEdit emit editingFinished, just as Return does. The chooser
    // must not take that for a confirmed density, or clicking elsewhere would start a calculation.
    pEdit->clearFocus();
    QCOMPARE(editChange.count(), 0);
    QCOMPARE(requests.count(), 0);

    // Return asks for a result; a density with decimals could get none and
    // gets the reason instead.
    QTest::keyClick(pEdit, Qt::Key_Return);
    // The chooser reports the Return even for a density that cannot be used. The check comes after
    // that signal and before sigCalcResult, which is why one count is 1 and the other 0.
    QCOMPARE(editChange.count(), 1);
    QCOMPARE(itemChange.count(), 0);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(m_pPanel->usageNote()->text(), QStringLiteral("理论比重应为整数Kg/m³，如7850，或g/cm³值，如7.85"));
    pEdit->selectAll();
    QTest::keyClicks(pEdit, QStringLiteral("7850"));
    QTest::keyClick(pEdit, Qt::Key_Return);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toString(), QStringLiteral("7850"));
}

void TestCalcResult::typedDensities_data()
{
    // strTyped goes into the box. Of the other two columns each row fills one: strRequested for a
    // density that can be used, strProblem for the note that explains a refusal. typedDensities()
    // chooses its branch by whether strProblem is empty.
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strRequested");
    QTest::addColumn<QString>("strProblem");

    const QString strNoNumber = QStringLiteral("理论比重应为数字，如7850(Kg/m³)或7.85(g/cm³)");
    const QString strNoWhole = QStringLiteral("理论比重应为整数Kg/m³，如7850，或g/cm³值，如7.85");
    const QString strNotPositive = QStringLiteral("理论比重应大于0");
    QTest::newRow("kg/m³ as it is") << "7850"
                                    << "7850" << QString();
    QTest::newRow("blanks around it go") << " 2700 "
                                         << "2700" << QString();
    // Below 100 the number is multiplied by 1000: 7.85 becomes 7850. The rows 99.999 (requested as
    // 99999) and 100 (requested as 100) pin the limit from both sides.
    QTest::newRow("7.85 is g/cm³: 7850") << "7.85"
                                         << "7850" << QString();
    QTest::newRow("2.7 g/cm³: 2700") << "2.7"
                                     << "2700" << QString();
    QTest::newRow("8.9 g/cm³: 8900") << "8.9"
                                     << "8900" << QString();
    QTest::newRow("just below 100: g/cm³") << "99.999"
                                           << "99999" << QString();
    QTest::newRow("100 is kg/m³") << "100"
                                  << "100" << QString();
    // Seven digits have to come through complete. A default conversion with six significant digits
    // would write 1.23457e+06, which the toInt() in WeldCalculation::calculate() does not accept.
    QTest::newRow("1234567 kg/m³") << "1234567"
                                   << "1234567" << QString();
    QTest::newRow("zero") << "0" << QString() << strNotPositive;
    QTest::newRow("negative kg/m³") << "-7850" << QString() << strNotPositive;
    // The sign is reported ahead of the unit question: −7.85 and −7850 get the same message.
    QTest::newRow("negative g/cm³") << "-7.85" << QString() << strNotPositive;
    QTest::newRow("letters") << "abc" << QString() << strNoNumber;
    QTest::newRow("a number with letters") << "78x0" << QString() << strNoNumber;
    QTest::newRow("empty") << "" << QString() << QStringLiteral("请输入理论比重，如7850(Kg/m³)或7.85(g/cm³)");
    // The number is above 100 and so is kg/m³ already; its half cannot be passed on, as
    // calculate() accepts whole numbers and nothing else.
    QTest::newRow("kg/m³ with decimals") << "7850.5" << QString() << strNoWhole;
    // 7.8505 × 1000 = 7850.5 is still not whole. The result is refused with the reason, not
    // rounded to a neighbouring density.
    QTest::newRow("g/cm³ finer than kg/m³") << "7.8505" << QString() << strNoWhole;
    // 3000000000 is whole and positive but exceeds 2147483647, the largest int, so it has a
    // message of its own instead of the one about decimals.
    QTest::newRow("beyond a whole number's range") << "3000000000" << QString() << QStringLiteral("理论比重过大");
}

// A typed density below 100 is the g/cm³ of the table remarks: the box shows
// it in kg/m³ and the request carries that. One that cannot be used says why
// in the usage note, in red, and empties the figures.
void TestCalcResult::typedDensities()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strRequested);
    QFETCH(QString, strProblem);
    // Enables the calculate button, which the click further down needs, since a disabled button
    // ignores clicks. This signal makes a request of its own, so the spy is created after it and
    // starts at zero.
    emit m_pPanel->sigResultParamReady();
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") },
        { QStringLiteral("weightPerM"), QStringLiteral("2") }, { QStringLiteral("areaPerM"), QStringLiteral("3") } }));
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);
    typeDensity(strTyped);
    QTest::keyClick(combo()->lineEdit(), Qt::Key_Return);
    if (strProblem.isEmpty()) {
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests.first().first().toString(), strRequested);
        // The box is rewritten to what was requested: 7.85 turns into 7850, and the blanks around
        // 2700 disappear. The user sees the number the figures belong to.
        QCOMPARE(combo()->lineEdit()->text(), strRequested);
        QCOMPARE(m_pPanel->usageNote()->text(), kUsage);
        QCOMPARE(m_pPanel->usageNote()->styleSheet(), kUsageStyle);
        return;
    }
    QCOMPARE(requests.count(), 0);
    // A refused density stays in the box as typed, so that it can be corrected. The figures go,
    // because they belong to the earlier density.
    QCOMPARE(combo()->lineEdit()->text(), strTyped);
    QCOMPARE(m_pPanel->usageNote()->text(), strProblem);
    QCOMPARE(m_pPanel->usageNote()->styleSheet(), kMessageStyle);
    QCOMPARE(boxTexts(*m_pPanel), (QStringList { QString(), QString(), QString() }));

    // The calculate button says the same; the next usable density puts the note back.
    QTest::mouseClick(m_pPanel->titleRow()->calcButton(), Qt::LeftButton);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(m_pPanel->usageNote()->text(), strProblem);
    // The first menu entry puts 7850 into the box. The answer is then supplied by hand, since no
    // calculation is connected to the panel in this test.
    combo()->menu()->actions().at(0)->trigger();
    QCOMPARE(requests.count(), 1);
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") } }));
    QCOMPARE(m_pPanel->usageNote()->text(), kUsage);
    QCOMPARE(m_pPanel->usageNote()->styleSheet(), kUsageStyle);
}

void TestCalcResult::densityMenuPlacement()
{
    QMenu* pMenu = combo()->menu();
    // As a child of the chooser the menu is destroyed with it.
    QCOMPARE(pMenu->parent(), combo());
    QTest::mouseClick(combo()->dropDownButton(), Qt::LeftButton);
    QTRY_VERIFY(pMenu->isVisible());
    // The menu's top edge covers the chooser's last pixel row, exactly as wide as the chooser.
    QCOMPARE(pMenu->geometry().topLeft(), combo()->mapToGlobal(QPoint(0, 27)));
    QCOMPARE(pMenu->width(), 238);
    // The material names stand inside the menu (text and the item's 3 + 4 pixels of
    // padding), also at 9 points on a screen a little denser than the test's 96 DPI.
    QFont font = pMenu->font();
    // 9 points are 9 × 96 / 72 = 12 pixels at 96 DPI; 13 stands for the slightly denser screen.
    // The widths are computed from this font, so the check does not depend on the screen the test
    // runs on.
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    for (QAction* pAction : pMenu->actions()) {
        QCOMPARE(pMenu->actionGeometry(pAction).height(), 28);
        QVERIFY2(metrics.horizontalAdvance(pAction->text()) + 7 <= pMenu->width(), qPrintable(pAction->text()));
    }
    // An open popup grabs mouse and keyboard input, so it is closed before the test ends.
    pMenu->hide();
}

void TestCalcResult::requests_data()
{
    // The steps are separated by commas and carried out in turn: "ready" fills the boxes, "menu"
    // chooses the first density, "return" confirms the box, "item" loads another item and "click"
    // presses the button. nRequests counts over all steps, and bButtonEnabled is the state after
    // the last one.
    QTest::addColumn<QString>("strAction");
    QTest::addColumn<int>("nRequests");
    QTest::addColumn<bool>("bButtonEnabled");

    // The button looks enabled exactly when every box holds a value, except
    // right after a click on it.
    QTest::newRow("ready: enabled, request at once") << "ready" << 1 << true;
    QTest::newRow("ready twice: two requests") << "ready,ready" << 2 << true;
    QTest::newRow("density chosen, boxes empty: request, still disabled") << "menu" << 1 << false;
    QTest::newRow("density chosen after ready: enabled") << "ready,menu" << 2 << true;
    // "ready" makes the first request by itself and the click the second. The click then leaves
    // the button disabled until a density is chosen or the boxes report again, as the next two
    // rows show.
    QTest::newRow("click after ready: request, disabled") << "ready,click" << 2 << false;
    QTest::newRow("density chosen after the click: enabled again") << "ready,click,menu" << 3 << true;
    QTest::newRow("ready after click: enabled again") << "ready,click,ready" << 3 << true;
    // Loading another item makes no request, so the count stays at the 1 from "ready". Its boxes
    // are still empty, and from here a density alone must not enable the button again, though it
    // does after a mere click.
    QTest::newRow("another item loaded: disabled") << "ready,item" << 1 << false;
    QTest::newRow("another item, then a density: disabled") << "ready,item,menu" << 2 << false;
    QTest::newRow("another item, then Return in the density: disabled") << "ready,item,return" << 2 << false;
    QTest::newRow("another item filled: enabled") << "ready,item,ready" << 2 << true;
}

void TestCalcResult::requests()
{
    QFETCH(QString, strAction);
    QFETCH(int, nRequests);
    QFETCH(bool, bButtonEnabled);
    VelSMCustomButton* pButton = m_pPanel->titleRow()->calcButton();
    // A new panel has no filled boxes yet, so the button starts disabled.
    QVERIFY(!pButton->isEnabled());
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);
    for (const QString& strStep : strAction.split(QLatin1Char(','))) {
        // Emitted on the panel itself, in place of the section picture's "ready" that arrives
        // through the callback handler in the program. Any step word not named in this chain ends
        // in the last branch, a click on the button.
        if (strStep == QLatin1String("ready"))
            emit m_pPanel->sigResultParamReady();
        else if (strStep == QLatin1String("menu"))
            combo()->menu()->actions().at(0)->trigger();
        else if (strStep == QLatin1String("return"))
            QTest::keyClick(combo()->lineEdit(), Qt::Key_Return);
        else if (strStep == QLatin1String("item"))
            m_pPanel->slotClearALLResultItem();
        else
            QTest::mouseClick(pButton, Qt::LeftButton);
    }
    QCOMPARE(requests.count(), nRequests);
    // Whatever caused it, a request carries the density in the box, here 7850 throughout: the
    // default and the first menu entry are the same.
    for (const QList<QVariant>& request : requests)
        QCOMPARE(request.first().toString(), QStringLiteral("7850"));
    QCOMPARE(pButton->isEnabled(), bButtonEnabled);
}

void TestCalcResult::showCalcResult_data()
{
    QTest::addColumn<QJsonArray>("result");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("three figures, two blanks before each")
        << resultOf({ { QStringLiteral("area"), QStringLiteral("78.08") },
               { QStringLiteral("weightPerM"), QStringLiteral("61.293") },
               { QStringLiteral("areaPerM"), QStringLiteral("1.584") } })
        << QStringList { QStringLiteral("  78.08"), QStringLiteral("  61.293"), QStringLiteral("  1.584") };
    // calculate() gives no entry for an empty formula. The missing key shows as an empty figure
    // behind the two blanks, and the other rows are not affected.
    QTest::newRow("no surface formula: two blanks")
        << resultOf({ { QStringLiteral("area"), QStringLiteral("12.5") },
               { QStringLiteral("weightPerM"), QStringLiteral("9.813") } })
        << QStringList { QStringLiteral("  12.5"), QStringLiteral("  9.813"), QStringLiteral("  ") };
    // The array holds one object, so this counts as an answer and the boxes show blanks. The last
    // row has an array without any object, and there the boxes are cleared to "".
    QTest::newRow("one empty object: blanks")
        << resultOf({}) << QStringList { QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("  ") };
    // A density that is not a whole number gets no answer; the figures of the
    // earlier density must not stay beside it.
    QTest::newRow("no answer: the earlier figures go")
        << QJsonArray() << QStringList { QString(), QString(), QString() };
}

void TestCalcResult::showCalcResult()
{
    QFETCH(QJsonArray, result);
    QFETCH(QStringList, shown);
    // Figures are put in first, so that a row left untouched by the second answer would show its
    // old number and fail the comparison.
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") },
        { QStringLiteral("weightPerM"), QStringLiteral("2") }, { QStringLiteral("areaPerM"), QStringLiteral("3") } }));
    m_pPanel->showCalcResult(result);
    QCOMPARE(boxTexts(*m_pPanel), shown);

    // The "no answer" row has just left the boxes empty, so they are filled again; otherwise the
    // clearing would have nothing to prove.
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") } }));
    m_pPanel->slotClearALLResultItem();
    QCOMPARE(boxTexts(*m_pPanel), (QStringList { QString(), QString(), QString() }));
}

// An answer of broken sizes empties the figures and says why in red, until
// the next answer with figures.
void TestCalcResult::invalidSizes()
{
    const QJsonArray figures = resultOf(
        { { QStringLiteral("area"), QStringLiteral("75.4") }, { QStringLiteral("weightPerM"), QStringLiteral("59.19") },
            { QStringLiteral("areaPerM"), QStringLiteral("0.314") } });
    m_pPanel->showCalcResult(figures);
    // The object has the single key "invalid", the one WeldCalculation::invalidKey() returns, with
    // the message of the first rule that does not hold. It must not be treated like an object
    // whose figures are missing: the boxes become "" and not two blanks.
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("invalid"), QStringLiteral("壁厚t应小于D/2") } }));
    QCOMPARE(boxTexts(*m_pPanel), (QStringList { QString(), QString(), QString() }));
    QCOMPARE(m_pPanel->usageNote()->text(), QStringLiteral("壁厚t应小于D/2"));
    QCOMPARE(m_pPanel->usageNote()->styleSheet(), kMessageStyle);
    // The style sheet text alone does not prove that the message appears in red, so the panel is
    // painted into an image and the pixels are counted. The white ground keeps unpainted places
    // from counting as red.
    QImage image(m_pPanel->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    m_pPanel->render(&image);
    int nRed = 0;
    for (int x = 0; x < 455; ++x) {
        // The rows 324 to 338 are the strip of the usage note, 15 pixels high from y = 324, as
        // layout() pins it.
        for (int y = 324; y < 339; ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The comparison adds 1 or 0. The limits let partly blended edge pixels of the letters
            // count, while the grey of the usage text (0x66 = 102 in all channels) fails on red
            // and white fails on green. The total below is kept low so that it does not depend on
            // the exact font.
            nRed += pixel.red() > 200 && pixel.green() < 100 && pixel.blue() < 100;
        }
    }
    QVERIFY(nRed > 20);

    // An empty answer (a box not filled) is no reason: the usage note again.
    m_pPanel->showCalcResult(QJsonArray());
    QCOMPARE(m_pPanel->usageNote()->text(), kUsage);
    // The message is shown again first, so that the following figures have a red note to replace.
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("invalid"), QStringLiteral("壁厚t应小于D/2") } }));
    m_pPanel->showCalcResult(figures);
    QCOMPARE(boxTexts(*m_pPanel),
        (QStringList { QStringLiteral("  75.4"), QStringLiteral("  59.19"), QStringLiteral("  0.314") }));
    QCOMPARE(m_pPanel->usageNote()->text(), kUsage);
    QCOMPARE(m_pPanel->usageNote()->styleSheet(), kUsageStyle);

    // Another item loaded: no message.
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("invalid"), QStringLiteral("壁厚t应小于D/2") } }));
    m_pPanel->slotClearALLResultItem();
    QCOMPARE(m_pPanel->usageNote()->text(), kUsage);
}

void TestCalcResult::resultTexts_data()
{
    QTest::addColumn<QList<WeldResultText>>("texts");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("units");

    // What the rows show when the catalogue says nothing. The name label adds " :" to the text,
    // and the superscripts of the unit are already markup.
    const QStringList ownNames { QStringLiteral("截面面积 :"), QStringLiteral("单位重量 :"),
        QStringLiteral("每米表面积 :") };
    const QStringList ownUnits { QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg/m"),
        QStringLiteral("m<sup>2</sup>/m") };
    auto text = [](const char* pszKey, const char* pszLabel, const char* pszUnit) {
        return WeldResultText { QString::fromUtf8(pszKey), QString::fromUtf8(pszLabel), QString::fromUtf8(pszUnit) };
    };
    QTest::newRow("none: the rows' own") << QList<WeldResultText>() << ownNames << ownUnits;
    // The texts come in the reverse of the row order, so they have to be matched by key; matching
    // by position would exchange area and surface.
    QTest::newRow("a ball: per ball, in any order")
        << QList<WeldResultText> { text("areaPerM", "单球表面积", "m²"), text("weightPerM", "单球重量", "Kg"),
               text("area", "截面面积", "cm²") }
        << QStringList { QStringLiteral("截面面积 :"), QStringLiteral("单球重量 :"), QStringLiteral("单球表面积 :") }
        << QStringList { QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg"), QStringLiteral("m<sup>2</sup>") };
    // Label and unit fall back separately: the weight row keeps its own name but takes the unit
    // Kg, the surface row takes the new name but keeps its own unit. Ix has no row here and is
    // ignored, and the area row, not mentioned at all, keeps both.
    QTest::newRow("empty texts and unknown keys keep the rows' own")
        << QList<WeldResultText> { text("weightPerM", "", "Kg"), text("areaPerM", "外表面积", ""),
               text("Ix", "惯性矩", "cm⁴") }
        << QStringList { QStringLiteral("截面面积 :"), QStringLiteral("单位重量 :"), QStringLiteral("外表面积 :") }
        << QStringList { QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg"), QStringLiteral("m<sup>2</sup>/m") };
    // Neighbouring superscripts share one tag, so ⁴⁶ becomes <sup>46</sup>, and ⁻¹ becomes -1 with
    // a plain minus. The unit label interprets rich text, so angle brackets from the catalogue
    // have to be escaped or they would act as tags.
    QTest::newRow("superscripts raised, markup shown as text")
        << QList<WeldResultText> { text("area", "面积", "cm⁴⁶"), text("weightPerM", "重量", "<b>kg</b>"),
               text("areaPerM", "比表面", "m²·kg⁻¹") }
        << QStringList { QStringLiteral("面积 :"), QStringLiteral("重量 :"), QStringLiteral("比表面 :") }
        << QStringList { QStringLiteral("cm<sup>46</sup>"), QStringLiteral("&lt;b&gt;kg&lt;/b&gt;"),
               QStringLiteral("m<sup>2</sup>·kg<sup>-1</sup>") };
}

// Labels and units per item as the catalogue states them; choosing an item
// without them gives the rows their own texts back.
void TestCalcResult::resultTexts()
{
    QFETCH(QList<WeldResultText>, texts);
    QFETCH(QStringList, names);
    QFETCH(QStringList, units);
    // Gives the area row foreign texts first. A row without an entry of its own must then return
    // to its built-in text and not keep what the previous item left, which the first and third
    // data rows would reveal.
    m_pPanel->setResultTexts({ WeldResultText { QStringLiteral("area"), QStringLiteral("旧"), QStringLiteral("旧") } });
    m_pPanel->setResultTexts(texts);
    QCOMPARE((QStringList { m_pPanel->areaRow()->nameLabel()->text(), m_pPanel->weightRow()->nameLabel()->text(),
                 m_pPanel->surfaceRow()->nameLabel()->text() }),
        names);
    QCOMPARE((QStringList { m_pPanel->areaRow()->unitLabel()->text(), m_pPanel->weightRow()->unitLabel()->text(),
                 m_pPanel->surfaceRow()->unitLabel()->text() }),
        units);
}

void TestCalcResult::copyButton()
{
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("12.5") },
        { QStringLiteral("weightPerM"), QStringLiteral("9.813") } }));
    QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Clipboard);
    ZCustomButton* pCopy = m_pPanel->areaRow()->copyButton();
    QCOMPARE(pCopy->size(), QSize(42, 28));
    QCOMPARE(pCopy->toolTip(), QStringLiteral("复制数据到剪切板"));
    QTest::mouseClick(pCopy, Qt::LeftButton);
    // The box shows two blanks and the figure, but the figure alone is copied, so it can be pasted
    // as a number. The weight button below shows that each button copies the figure of its own
    // row.
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("12.5"));
    QTest::mouseClick(m_pPanel->weightRow()->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("9.813"));
}

void TestCalcResult::resultBoxesTakeNoMouse()
{
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("78.08") } }));
    VelSMNoRightClickLineEdit* pBox = m_pPanel->areaRow()->valueEdit();
    // Read-only is not enough by itself: a read-only QLineEdit still lets the mouse select text
    // and opens a context menu. The steps below try both.
    QVERIFY(pBox->isReadOnly());
    QCOMPARE(pBox->focusPolicy(), Qt::NoFocus);
    // A double click would select a word and the drag from x = 5 to x = 200 a range of the text.
    // Neither may leave a selection or give the box the focus.
    QTest::mouseDClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(30, 14));
    QTest::mousePress(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
    QTest::mouseMove(pBox, QPoint(200, 14));
    QTest::mouseRelease(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(200, 14));
    QCOMPARE(pBox->selectedText(), QString());
    QVERIFY(!pBox->hasFocus());
    // The event is sent directly to the box, so the test does not depend on how a platform turns a
    // right click into a menu request. An open menu would be the active popup.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(30, 14), pBox->mapToGlobal(QPoint(30, 14)));
    QApplication::sendEvent(pBox, &menuEvent);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestCalcResult::relay_data()
{
    // The message has to match "ready" exactly; other case, a trailing blank or another word must
    // not be passed on, as the signal would start a calculation and enable the button.
    QTest::addColumn<QString>("strMessage");
    QTest::addColumn<int>("nSignals");
    QTest::newRow("ready") << "ready" << 1;
    QTest::newRow("case matters") << "Ready" << 0;
    QTest::newRow("trailing blank") << "ready " << 0;
    QTest::newRow("other message") << "done" << 0;
}

void TestCalcResult::relay()
{
    QFETCH(QString, strMessage);
    QFETCH(int, nSignals);
    VelSectionCalcCallbackHandlerChild relay;
    // Called through the base class, the type under which the section picture holds its handler.
    VelSectionCalcCallbackHandler* pHandler = &relay;
    QSignalSpy spy(&relay, &VelSectionCalcCallbackHandlerChild::sigResultParamReady);
    pHandler->onCalcMessage(strMessage.toStdString());
    QCOMPARE(spy.count(), nSignals);
}

void TestCalcResult::layout()
{
    QCOMPARE(m_pPanel->titleRow()->geometry(), QRect(0, 19, 455, 42));
    VelSMCustomButton* pButton = m_pPanel->titleRow()->calcButton();
    QCOMPARE(pButton->geometry(), QRect(161, 0, 146, 42));
    QCOMPARE(pButton->frameCount(), 4);
    // The four rows follow each other at intervals of 61 pixels: 86, 147, 208, 269. painting() and
    // the panel geometry in TestCalcProperties build on these numbers.
    QCOMPARE(m_pPanel->densityRow()->y(), 86);
    QCOMPARE(m_pPanel->areaRow()->y(), 147);
    QCOMPARE(m_pPanel->weightRow()->y(), 208);
    QCOMPARE(m_pPanel->surfaceRow()->y(), 269);
    QCOMPARE(combo()->geometry(), QRect(105, 0, 238, 28));
    QCOMPARE(m_pPanel->areaRow()->valueEdit()->geometry(), QRect(105, 0, 238, 28));
    // The sum is 398; with the button's width of 42 the row ends at 440, inside the panel's 455.
    QCOMPARE(m_pPanel->areaRow()->copyButton()->x(), 100 + 5 + 238 + 5 + 40 + 10);

    const QStringList names { m_pPanel->densityRow()->nameLabel()->text(), m_pPanel->areaRow()->nameLabel()->text(),
        m_pPanel->weightRow()->nameLabel()->text(), m_pPanel->surfaceRow()->nameLabel()->text() };
    QCOMPARE(names,
        (QStringList { QStringLiteral("理论比重 :"), QStringLiteral("截面面积 :"), QStringLiteral("单位重量 :"),
            QStringLiteral("每米表面积 :") }));
    const QStringList units { m_pPanel->densityRow()->unitLabel()->text(), m_pPanel->areaRow()->unitLabel()->text(),
        m_pPanel->weightRow()->unitLabel()->text(), m_pPanel->surfaceRow()->unitLabel()->text() };
    QCOMPARE(units,
        (QStringList { QStringLiteral("Kg/m<sup>3</sup>"), QStringLiteral("cm<sup>2</sup>"), QStringLiteral("Kg/m"),
            QStringLiteral("m<sup>2</sup>/m") }));
    // Without rich text the <sup> tags would be shown as characters.
    QCOMPARE(m_pPanel->areaRow()->unitLabel()->textFormat(), Qt::RichText);

    QLabel* pNote = nullptr;
    // Looks among the panel's direct children, so the labels inside the rows are left out. The
    // loop keeps the last one found, so another label placed directly on the panel could take the
    // note's place here.
    for (QLabel* pLabel : m_pPanel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        pNote = pLabel;
    QVERIFY(pNote);
    QCOMPARE(pNote->text(), QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】"));
    QCOMPARE(pNote->geometry(), QRect(0, 324, 455, 15));
}

void TestCalcResult::painting()
{
    QImage image(m_pPanel->size(), QImage::Format_ARGB32);
    // Black differs from all colours checked below, so a place the panel does not paint cannot
    // pass by accident.
    image.fill(Qt::black);
    m_pPanel->render(&image);
    const QColor separator(0xD9, 0xED, 0xF9);
    // A line 45 pixels below the top of each row, and the two lines beside the button.
    for (int y : { 86 + 45, 147 + 45, 208 + 45, 269 + 45 }) {
        // The pixels at x = 0 and x = 454 are the two ends of the 455 pixel wide panel, so the
        // line has to reach both edges.
        QCOMPARE(image.pixelColor(0, y), separator);
        QCOMPARE(image.pixelColor(454, y), separator);
    }
    // 19 + 21 is the middle of the title row, which is 42 high. The button covers x 161 to 306, so
    // x = 10 lies on the line to its left and x = 400 on the line to its right.
    QCOMPARE(image.pixelColor(10, 19 + 21), separator);
    QCOMPARE(image.pixelColor(400, 19 + 21), separator);
    // The chooser's frame along its outer edge.
    const QColor frame(0x8D, 0xBB, 0xDB);
    // The chooser stands at x = 105, y = 86 and measures 238 × 28, so these are its top left and
    // bottom right corner pixels.
    QCOMPARE(image.pixelColor(105, 86), frame);
    QCOMPARE(image.pixelColor(105 + 237, 86 + 27), frame);
    // The disabled calculate button shows its fourth frame.
    QImage strip(QStringLiteral(":/Image/Image/计算并查看结果.png"));
    // Four frames of 146 pixels side by side make 584. The fourth begins at 3 × 146 = 438, and the
    // comparison takes the pixel 73 further on, the middle of the frame, at the same height as in
    // the button. The button is disabled because no boxes have been reported as filled.
    QCOMPARE(strip.size(), QSize(584, 42));
    QCOMPARE(image.pixelColor(161 + 73, 19 + 8), strip.pixelColor(3 * 146 + 73, 8));
}

void TestCalcResult::rowLabelsLookAsWithTheirStyleSheet()
{
    const QList<QLabel*> labels { m_pPanel->densityRow()->nameLabel(), m_pPanel->densityRow()->unitLabel(),
        m_pPanel->areaRow()->nameLabel(), m_pPanel->areaRow()->unitLabel(), m_pPanel->weightRow()->nameLabel(),
        m_pPanel->weightRow()->unitLabel(), m_pPanel->surfaceRow()->nameLabel(), m_pPanel->surfaceRow()->unitLabel() };
    for (QLabel* pLabel : labels) {
        // An empty label would look the same in any text colour, so the comparison below would
        // show nothing.
        QVERIFY2(!pLabel->text().isEmpty(), qPrintable(pLabel->objectName()));
        QVERIFY2(StyleSheetLook::matches(pLabel, QStringLiteral("color: #666666; background: transparent")),
            qPrintable(pLabel->text()));
    }
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the
// declaration.
TESSALY_TEST_MAIN(TestCalcResult)
#include "tst_calcresult.moc"
