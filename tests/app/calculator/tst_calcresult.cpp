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

namespace {

QJsonArray resultOf(const QJsonObject& object)
{
    return QJsonArray { object };
}

QStringList boxTexts(const VelSMCalcResultWidget& panel)
{
    return { panel.areaRow()->valueEdit()->text(), panel.weightRow()->valueEdit()->text(),
        panel.surfaceRow()->valueEdit()->text() };
}

} // namespace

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
    void requests_data();
    void requests();
    void showCalcResult_data();
    void showCalcResult();
    void copyButton();
    void resultBoxesTakeNoMouse();
    void relay_data();
    void relay();
    void layout();
    void painting();
    void rowLabelsLookAsWithTheirStyleSheet();

private:
    QWidget* m_pWindow = nullptr;
    VelSMCalcResultWidget* m_pPanel = nullptr;
    VelDensityComboBox* combo() const { return m_pPanel->densityRow()->comboBox(); }
};

void TestCalcResult::init()
{
    m_pWindow = new QWidget;
    m_pWindow->setFixedSize(455, 365);
    m_pPanel = new VelSMCalcResultWidget(m_pWindow);
    m_pPanel->setGeometry(0, 0, 455, 365);
    m_pWindow->move(20, 20);
    m_pWindow->show();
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
    const QString strGap(41, QLatin1Char(' '));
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

    QSignalSpy itemChange(m_pPanel->densityRow(), &VelSMCalcResultDensityItemWidget::sigDensityItemChange);
    QSignalSpy editChange(m_pPanel->densityRow(), &VelSMCalcResultDensityItemWidget::sigDensityEditChange);
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);
    actions.at(nEntry)->trigger();
    QCOMPARE(combo()->lineEdit()->text(), strDensity);
    QCOMPARE(itemChange.count(), 1);
    QCOMPARE(editChange.count(), 0);
    QCOMPARE(requests.count(), 1);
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
    pEdit->clearFocus();
    QCOMPARE(editChange.count(), 0);
    QCOMPARE(requests.count(), 0);

    // Return asks for a result with the text unchanged, whatever it holds.
    QTest::keyClick(pEdit, Qt::Key_Return);
    QCOMPARE(editChange.count(), 1);
    QCOMPARE(itemChange.count(), 0);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.first().first().toString(), QStringLiteral("7850.5"));
    QVERIFY(m_pPanel->titleRow()->calcButton()->isEnabled());
}

void TestCalcResult::densityMenuPlacement()
{
    QMenu* pMenu = combo()->menu();
    QCOMPARE(pMenu->parent(), combo());
    QTest::mouseClick(combo()->dropDownButton(), Qt::LeftButton);
    QTRY_VERIFY(pMenu->isVisible());
    // The menu's top edge covers the chooser's last pixel row, exactly as wide as the chooser.
    QCOMPARE(pMenu->geometry().topLeft(), combo()->mapToGlobal(QPoint(0, 27)));
    QCOMPARE(pMenu->width(), 238);
    // The material names stand inside the menu (text and the item's 3 + 4 pixels of
    // padding), also at 9 points on a screen a little denser than the test's 96 DPI.
    QFont font = pMenu->font();
    font.setPixelSize(13);
    const QFontMetrics metrics(font);
    for (QAction* pAction : pMenu->actions()) {
        QCOMPARE(pMenu->actionGeometry(pAction).height(), 28);
        QVERIFY2(metrics.horizontalAdvance(pAction->text()) + 7 <= pMenu->width(), qPrintable(pAction->text()));
    }
    pMenu->hide();
}

void TestCalcResult::requests_data()
{
    QTest::addColumn<QString>("strAction");
    QTest::addColumn<int>("nRequests");
    QTest::addColumn<bool>("bButtonEnabled");

    QTest::newRow("ready: enabled, request at once") << "ready" << 1 << true;
    QTest::newRow("ready twice: two requests") << "ready,ready" << 2 << true;
    QTest::newRow("density chosen: enabled, request") << "menu" << 1 << true;
    QTest::newRow("click after ready: request, disabled") << "ready,click" << 2 << false;
    QTest::newRow("ready after click: enabled again") << "ready,click,ready" << 3 << true;
}

void TestCalcResult::requests()
{
    QFETCH(QString, strAction);
    QFETCH(int, nRequests);
    QFETCH(bool, bButtonEnabled);
    VelSMCustomButton* pButton = m_pPanel->titleRow()->calcButton();
    QVERIFY(!pButton->isEnabled());
    QSignalSpy requests(m_pPanel, &VelSMCalcResultWidget::sigCalcResult);
    for (const QString& strStep : strAction.split(QLatin1Char(','))) {
        if (strStep == QLatin1String("ready"))
            emit m_pPanel->sigResultParamReady();
        else if (strStep == QLatin1String("menu"))
            combo()->menu()->actions().at(0)->trigger();
        else
            QTest::mouseClick(pButton, Qt::LeftButton);
    }
    QCOMPARE(requests.count(), nRequests);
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
    QTest::newRow("no surface formula: two blanks")
        << resultOf({ { QStringLiteral("area"), QStringLiteral("12.5") },
               { QStringLiteral("weightPerM"), QStringLiteral("9.813") } })
        << QStringList { QStringLiteral("  12.5"), QStringLiteral("  9.813"), QStringLiteral("  ") };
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
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") },
        { QStringLiteral("weightPerM"), QStringLiteral("2") }, { QStringLiteral("areaPerM"), QStringLiteral("3") } }));
    m_pPanel->showCalcResult(result);
    QCOMPARE(boxTexts(*m_pPanel), shown);

    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("1") } }));
    m_pPanel->slotClearALLResultItem();
    QCOMPARE(boxTexts(*m_pPanel), (QStringList { QString(), QString(), QString() }));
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
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("12.5"));
    QTest::mouseClick(m_pPanel->weightRow()->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("9.813"));
}

void TestCalcResult::resultBoxesTakeNoMouse()
{
    m_pPanel->showCalcResult(resultOf({ { QStringLiteral("area"), QStringLiteral("78.08") } }));
    VelSMNoRightClickLineEdit* pBox = m_pPanel->areaRow()->valueEdit();
    QVERIFY(pBox->isReadOnly());
    QCOMPARE(pBox->focusPolicy(), Qt::NoFocus);
    QTest::mouseDClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(30, 14));
    QTest::mousePress(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
    QTest::mouseMove(pBox, QPoint(200, 14));
    QTest::mouseRelease(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(200, 14));
    QCOMPARE(pBox->selectedText(), QString());
    QVERIFY(!pBox->hasFocus());
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(30, 14), pBox->mapToGlobal(QPoint(30, 14)));
    QApplication::sendEvent(pBox, &menuEvent);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestCalcResult::relay_data()
{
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
    QCOMPARE(m_pPanel->densityRow()->y(), 86);
    QCOMPARE(m_pPanel->areaRow()->y(), 147);
    QCOMPARE(m_pPanel->weightRow()->y(), 208);
    QCOMPARE(m_pPanel->surfaceRow()->y(), 269);
    QCOMPARE(combo()->geometry(), QRect(105, 0, 238, 28));
    QCOMPARE(m_pPanel->areaRow()->valueEdit()->geometry(), QRect(105, 0, 238, 28));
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
    QCOMPARE(m_pPanel->areaRow()->unitLabel()->textFormat(), Qt::RichText);

    QLabel* pNote = nullptr;
    for (QLabel* pLabel : m_pPanel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        pNote = pLabel;
    QVERIFY(pNote);
    QCOMPARE(pNote->text(), QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】"));
    QCOMPARE(pNote->geometry(), QRect(0, 324, 455, 15));
}

void TestCalcResult::painting()
{
    QImage image(m_pPanel->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    m_pPanel->render(&image);
    const QColor separator(0xD9, 0xED, 0xF9);
    // A line 45 pixels below the top of each row, and the two lines beside the button.
    for (int y : { 86 + 45, 147 + 45, 208 + 45, 269 + 45 }) {
        QCOMPARE(image.pixelColor(0, y), separator);
        QCOMPARE(image.pixelColor(454, y), separator);
    }
    QCOMPARE(image.pixelColor(10, 19 + 21), separator);
    QCOMPARE(image.pixelColor(400, 19 + 21), separator);
    // The chooser's frame along its outer edge.
    const QColor frame(0x8D, 0xBB, 0xDB);
    QCOMPARE(image.pixelColor(105, 86), frame);
    QCOMPARE(image.pixelColor(105 + 237, 86 + 27), frame);
    // The disabled calculate button shows its fourth frame.
    QImage strip(QStringLiteral(":/Image/Image/计算并查看结果.png"));
    QCOMPARE(strip.size(), QSize(584, 42));
    QCOMPARE(image.pixelColor(161 + 73, 19 + 8), strip.pixelColor(3 * 146 + 73, 8));
}

void TestCalcResult::rowLabelsLookAsWithTheirStyleSheet()
{
    const QList<QLabel*> labels { m_pPanel->densityRow()->nameLabel(), m_pPanel->densityRow()->unitLabel(),
        m_pPanel->areaRow()->nameLabel(), m_pPanel->areaRow()->unitLabel(), m_pPanel->weightRow()->nameLabel(),
        m_pPanel->weightRow()->unitLabel(), m_pPanel->surfaceRow()->nameLabel(), m_pPanel->surfaceRow()->unitLabel() };
    for (QLabel* pLabel : labels) {
        QVERIFY2(!pLabel->text().isEmpty(), qPrintable(pLabel->objectName()));
        QVERIFY2(StyleSheetLook::matches(pLabel, QStringLiteral("color: #666666; background: transparent")),
            qPrintable(pLabel->text()));
    }
}

TESSALY_TEST_MAIN(TestCalcResult)
#include "tst_calcresult.moc"
