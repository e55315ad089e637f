// From a click on a welded item to copied figures, on the real catalogue: the
// bottom panel, the section picture of Tesscore and the calculator together.
#include "InputMethod.h"
#include "ModalBoxCatcher.h"
#include "StagedCatalogue.h"
#include "TestMain.h"
#include "VelDensityComboBox.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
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

namespace {

// A welded H-beam worked out by hand: two flanges B x tf and the web between them.
struct HBeam
{
    double dH, dB, dTw, dTf;
    double areaCm2() const { return (2 * dB * dTf + (dH - 2 * dTf) * dTw) / 100; }
    // cm² x g/cm³ x 100 cm gives g per metre.
    double weightKgPerM(double dDensity) const { return areaCm2() * dDensity / 1000 * 100 / 1000; }
    // Outer faces of the flanges, their inner faces beside the web, the flange
    // edges and both web faces.
    double surfaceM2PerM() const { return (2 * dB + 2 * (dB - dTw) + 4 * dTf + 2 * (dH - 2 * dTf)) / 1000; }
};

// A figure as shown (two blanks first), read back as a number.
double shown(const VelSMCalcResultItemWidget* pRow)
{
    return pRow->valueEdit()->text().toDouble();
}

} // namespace

class TestWeldCalculation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void weldedHBeam();
    void densityWithDecimalClearsFigures();
    void fullWidthInput_data();
    void fullWidthInput();

private:
    QLineEdit* editor(const QString& strName) const;
    void chooseWelded(const QString& strName);
    void typeHBeam();

    VelSMCentralWidget* m_pCentral = nullptr;
    VelSMCentralBottomWidget* m_pBottom = nullptr;
    VelSMCalcResultWidget* m_pCalculator = nullptr;
    QWidget* m_pPicture = nullptr;
};

void TestWeldCalculation::initTestCase()
{
    const QString strError = StagedCatalogue::stage(QString());
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    const QString strDb = QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db");
    QVERIFY(QFile::remove(strDb));
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_SECTION_DB), strDb));
}

void TestWeldCalculation::init()
{
    m_pCentral = new VelSMCentralWidget;
    m_pCentral->show();
    QApplication::setActiveWindow(m_pCentral);
    QVERIFY(QTest::qWaitForWindowActive(m_pCentral));
    m_pBottom = m_pCentral->bottomWidget();
    m_pCalculator = m_pBottom->findChild<VelSMCalcResultWidget*>();
    QVERIFY(m_pCalculator);
    for (QWidget* pChild : m_pBottom->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pChild->inherits("VelHanJieWidget"))
            m_pPicture = pChild;
    }
    QVERIFY(m_pPicture);
}

void TestWeldCalculation::cleanup()
{
    delete m_pCentral;
    m_pCentral = nullptr;
}

QLineEdit* TestWeldCalculation::editor(const QString& strName) const
{
    for (QLineEdit* pEditor : m_pPicture->findChildren<QLineEdit*>()) {
        if (pEditor->toolTip() == strName)
            return pEditor;
    }
    return nullptr;
}

void TestWeldCalculation::chooseWelded(const QString& strName)
{
    VelOperateButtonListWidget* pList = m_pCentral->operateWidget()->hanJieScroller()->buttonList();
    for (VelOperateButton* pButton : pList->buttons()) {
        for (QLabel* pCaption : pButton->findChildren<QLabel*>()) {
            if (pCaption->text() == strName) {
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
    QVERIFY(m_pCalculator->isHidden());
    chooseWelded(QStringLiteral("H型钢"));
    QVERIFY(!m_pCalculator->isHidden());
    QVERIFY(m_pBottom->findChild<VelSMDataViewWidget*>()->isHidden());
    QCOMPARE(m_pBottom->findChild<QLabel*>()->text(), QStringLiteral("焊接H型钢"));
    QCOMPARE(m_pCalculator->geometry().topLeft(), QPoint(316, 0));
    QCOMPARE(m_pPicture->findChildren<QLineEdit*>().size(), 4);
    VelSMCustomButton* pButton = m_pCalculator->titleRow()->calcButton();
    QVERIFY(!pButton->isEnabled());

    typeHBeam();
    const HBeam beam { 400, 200, 8, 12 };
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  78.08"));
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));
    QCOMPARE(m_pCalculator->surfaceRow()->valueEdit()->text(), QStringLiteral("  1.584"));
    QVERIFY(qAbs(shown(m_pCalculator->areaRow()) - beam.areaCm2()) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(7850)) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->surfaceRow()) - beam.surfaceM2PerM()) < 0.0005);
    QVERIFY(pButton->isEnabled());

    // Aluminium from the menu: the weight follows at once.
    m_pCalculator->densityRow()->comboBox()->menu()->actions().at(1)->trigger();
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(2700)) < 0.0005);
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QStringLiteral("  78.08"));

    // The button repeats the calculation and is disabled until the next change.
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(!pButton->isEnabled());
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));

    QTest::mouseClick(m_pCalculator->areaRow()->copyButton(), Qt::LeftButton);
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
    pDensity->selectAll();
    QTest::keyClicks(pDensity, QStringLiteral("2700.5"));
    // Typing alone changes nothing yet.
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  61.293"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    // No answer for a density with decimals: no steel figures beside it.
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QString());
    QCOMPARE(m_pCalculator->surfaceRow()->valueEdit()->text(), QString());

    pDensity->selectAll();
    QTest::keyClicks(pDensity, QStringLiteral("2700"));
    QTest::keyClick(pDensity, Qt::Key_Return);
    QCOMPARE(m_pCalculator->weightRow()->valueEdit()->text(), QStringLiteral("  21.082"));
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
    const auto with = [](QStringList boxes, int nBox, const QString& strText) {
        boxes[nBox] = strText;
        return boxes;
    };
    QTest::newRow("full-width digits") << full << QStringLiteral("７８５０") << plain << 7850;
    QTest::newRow("full-width point") << with(full, 3, QStringLiteral("１２．５")) << QStringLiteral("２７００")
                                      << with(plain, 3, QStringLiteral("12.5")) << 2700;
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

    const HBeam beam { shownBoxes.at(0).toDouble(), shownBoxes.at(1).toDouble(), shownBoxes.at(2).toDouble(),
        shownBoxes.at(3).toDouble() };
    QVERIFY(qAbs(shown(m_pCalculator->areaRow()) - beam.areaCm2()) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->weightRow()) - beam.weightKgPerM(nDensity)) < 0.0005);
    QVERIFY(qAbs(shown(m_pCalculator->surfaceRow()) - beam.surfaceM2PerM()) < 0.0005);
    QCOMPARE(catcher.texts(), QStringList());
}

TESSALY_STAGED_TEST_MAIN(TestWeldCalculation)
#include "tst_weldcalculation.moc"
