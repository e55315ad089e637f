// The calculator half of the bottom panel when the section library is missing:
// no picture, yet the calculator shows and its requests are answered empty.
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelDensityComboBox.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMNoRightClickLineEdit.h"

#include <QAction>
#include <QDir>
#include <QMenu>

class TestCalculatorNoLibrary : public QObject
{
    Q_OBJECT
private slots:
    void requestsWithoutPicture();
};

void TestCalculatorNoLibrary::requestsWithoutPicture()
{
    // Precondition for the whole test: with a file matching Tesscore beside the executable, the
    // panel could load the picture and the checks below would test another case.
    QVERIFY(QDir(QCoreApplication::applicationDirPath()).entryList({ QStringLiteral("*Tesscore*") }).isEmpty());
    ModalBoxCatcher catcher;
    VelSMCentralBottomWidget panel;
    panel.show();
    // The search covers descendants at any depth and goes by class name, so the test needs no
    // header for the picture's class.
    for (QWidget* pChild : panel.findChildren<QWidget*>())
        QVERIFY(!pChild->inherits("VelHanJieWidget"));
    auto* pCalculator = panel.findChild<VelSMCalcResultWidget*>();
    QVERIFY(pCalculator);

    panel.slotHanJieButtonClicked(1);
    QVERIFY(!pCalculator->isHidden());
    // Picking a density and calling the slot directly are two ways to a request; both must leave
    // the area empty and open no message box.
    pCalculator->densityRow()->comboBox()->menu()->actions().at(1)->trigger();
    panel.slotCalcResultDensity(QStringLiteral("7850"));
    QCOMPARE(pCalculator->areaRow()->valueEdit()->text(), QString());
    QCOMPARE(catcher.texts(), QStringList());
}

TESSALY_STAGED_TEST_MAIN(TestCalculatorNoLibrary)
#include "tst_calculatornolibrary.moc"
