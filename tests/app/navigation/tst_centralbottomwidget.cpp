// The bottom panel's table half: modes, title, relays, background, and the way
// from a typed sub-type name to its table on the real catalogue.
#include "ModalBoxCatcher.h"
#include "StagedCatalogue.h"
#include "StyleSheetLook.h"
#include "TestMain.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMDataMgr.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMLineEdit.h"
#include "VelSMOperateWidget.h"
#include "VelTableView.h"
#include "ZClickLabel.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextBrowser>

namespace {

// The catalogue's own answer for one sub-type, read here without the program's code.
struct ExpectedTable
{
    QStringList headers;
    int nRows = 0;
    QString strFirstCell;
    QString strRemark;
};

// Removes the tags and keeps the text between them: "<b>HW</b>100" becomes "HW100". The parameter
// is a copy, so the caller's string stays as it was.
QString plainText(QString strRich)
{
    return strRich.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// Found by type among the panel's descendants; null when there is none.
QWidget* calculatorRegion(VelSMCentralBottomWidget& panel)
{
    return panel.findChild<VelSMCalcResultWidget*>();
}

} // namespace

// Lets QVariant carry the struct, which addColumn and QFETCH need for the expected column.
Q_DECLARE_METATYPE(ExpectedTable)

class TestCentralBottomWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void modes();
    void relays();
    void background();
    void chooseByName_data();
    void chooseByName();
};

void TestCentralBottomWidget::initTestCase()
{
    // Tesscore beside the program, then the real catalogue in place of the fixture.
    const QString strError = StagedCatalogue::stage(QString());
    // Staging comes first because it creates the Section.db that is removed below.
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    const QString strDb = QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db");
    // QFile::copy refuses to overwrite, so the schema-only database has to go before the real one
    // is copied in.
    QVERIFY(QFile::remove(strDb));
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_SECTION_DB), strDb));
}

void TestCentralBottomWidget::construction()
{
    // Made before the panel, so that it is already in place while the panel is constructed.
    ModalBoxCatcher catcher;
    VelSMCentralBottomWidget panel;
    panel.show();
    QCOMPARE(panel.size(), QSize(790, 365));
    auto* pView = panel.dataView();
    QVERIFY(pView);
    // isHidden() reports the widget's own state, whether or not its parents are on screen.
    QVERIFY(pView->isHidden());
    QWidget* pCalculator = calculatorRegion(panel);
    QVERIFY(pCalculator);
    QVERIFY(!pCalculator->isHidden());
    // The title and the picture end at 14 + 292 = 306, which leaves a gap of 10 pixels before the
    // calculator.
    QCOMPARE(pCalculator->x(), 316);
    QLabel* pTitle = panel.findChild<QLabel*>();
    QCOMPARE(pTitle->text(), QStringLiteral("焊接H型钢"));
    QCOMPARE(pTitle->geometry(), QRect(14, 0, 292, 43));
    // The picture's class is compiled into both deliverables, so it is found by name.
    QWidget* pPicture = nullptr;
    for (QWidget* pChild : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // inherits() compares class names through the meta-object, so the test needs no header of
        // that class.
        if (pChild->inherits("VelHanJieWidget"))
            pPicture = pChild;
    }
    QVERIFY(pPicture);
    QCOMPARE(pPicture->geometry(), QRect(14, 43, 292, 312));
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCentralBottomWidget::modes()
{
    VelSMCentralBottomWidget panel;
    panel.show();
    QWidget* pCalculator = calculatorRegion(panel);
    QSignalSpy category(&panel, &VelSMCentralBottomWidget::sigCurrentXingCaiID);
    QSignalSpy clear(&panel, &VelSMCentralBottomWidget::sigClearAllResultItem);

    // The table, made with this first choice, takes the calculator's place.
    panel.slotXingCaiButtonClicked(101);
    auto* pView = panel.dataView();
    QVERIFY(!pView->isHidden());
    QVERIFY(pCalculator->isHidden());
    // The table starts at the calculator's x of 316 and ends at 316 + 458 = 774, 16 pixels short
    // of the panel's right edge.
    QCOMPARE(pView->geometry(), QRect(316, 0, 458, 365));
    QCOMPARE(category.count(), 1);
    QCOMPARE(category.first().first().toInt(), 101);

    panel.setImageTitle(QStringLiteral("热轧工字钢"));
    auto* pTitle = panel.findChild<QLabel*>();
    QCOMPARE(pTitle->text(), QStringLiteral("热轧工字钢"));
    QVERIFY(StyleSheetLook::matches(pTitle, QStringLiteral("color: #666666")));

    // The second call finds the calculator already shown, yet the clear signal is expected again,
    // hence a count of 2.
    panel.slotHanJieButtonClicked(1);
    panel.slotHanJieButtonClicked(1);
    QVERIFY(pView->isHidden());
    QVERIFY(!pCalculator->isHidden());
    QCOMPARE(clear.count(), 2);
}

void TestCentralBottomWidget::relays()
{
    VelSMCentralBottomWidget panel;
    panel.show();
    auto* pView = panel.dataView();
    QSignalSpy weldJump(&panel, &VelSMCentralBottomWidget::sigJumpToCheckHanjieItemByID);

    // The first profile of the catalogue that has a related welded item, with its first sub-type.
    QList<SectionInfo> categories;
    VelSMDataMgr::getInstance()->getXingCaiList(categories);
    int nXingCaiID = -1;
    for (const SectionInfo& category : qAsConst(categories)) {
        // An id of -1 stands for no related welded item. Once an id is stored the first condition
        // fails, so later categories do not replace it.
        if (nXingCaiID == -1 && VelSMDataMgr::getInstance()->getWeldIdByBarId(category.id) != -1)
            nXingCaiID = category.id;
    }
    QVERIFY(nXingCaiID != -1);
    QList<SubTypeInfo> subTypes;
    VelSMDataMgr::getInstance()->getSubXingCaiList(nXingCaiID, subTypes);
    QVERIFY(!subTypes.isEmpty());

    // The order follows a user's path: the category brings up the table, then the welded item's
    // title and the sub-type reach it. The title set here is the one the hint quotes below.
    panel.slotXingCaiButtonClicked(nXingCaiID);
    emit panel.sigHanJieTitleByIDToDataView(QStringLiteral("焊接H型钢"));
    emit panel.sigLoadDisplayData(subTypes.first().id);
    VelSMLineEdit* pLineEdit = pView->findChild<VelSMLineEdit*>();
    // A text that matches no entry brings up the hint when Return is pressed.
    pLineEdit->setText(QStringLiteral("no such size"));
    QTest::keyClick(pLineEdit, Qt::Key_Return);
    auto* pHint = pView->findChild<VelSMDataViewFindNoDataWidget*>();
    QVERIFY(!pHint->isHidden());
    // Word joiners keep the name on one line.
    QVERIFY(pHint->secondTextView()->toPlainText().remove(QChar(0x2060)).contains(QStringLiteral("试试焊接H型钢吧~")));
    // Emits the link's signal directly, which spares the test from finding the link's position in
    // the text.
    emit pHint->secondTextView()->anchorClicked(QUrl(QStringLiteral("###")));
    QCOMPARE(weldJump.count(), 1);
    // The relayed id must be the welded item related to the chosen profile, not the profile's own
    // id.
    QCOMPARE(weldJump.first().first().toInt(), VelSMDataMgr::getInstance()->getWeldIdByBarId(nXingCaiID));
}

void TestCentralBottomWidget::background()
{
    VelSMCentralBottomWidget panel;
    panel.show();
    QImage image(panel.size(), QImage::Format_ARGB32);
    // Pixels that render() leaves untouched stay black and would fail the comparison with the
    // gradient.
    image.fill(Qt::black);
    panel.render(&image);
    const QImage gradient(QStringLiteral(":/Image/Image/表格与截面图后-渐变背景.png"));
    // The picture is one pixel wide and as high as the panel, so its single column gives the
    // expected colour for a whole row.
    QCOMPARE(gradient.size(), QSize(1, 365));
    // Samples the top row, one near the middle and the last row, 364. The columns avoid the
    // contents: 3 lies left of the title and picture at 14, and 785 lies right of 774, where the
    // table ends.
    for (int y : { 0, 180, 364 }) {
        QCOMPARE(image.pixelColor(3, y), gradient.pixelColor(0, y));
        QCOMPARE(image.pixelColor(785, y), gradient.pixelColor(0, y));
    }
    // With equal end colours, a plain fill would pass the checks above.
    QVERIFY(gradient.pixelColor(0, 0) != gradient.pixelColor(0, 364));
}

void TestCentralBottomWidget::chooseByName_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<int>("nXingCaiID");
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<ExpectedTable>("expected");

    // Every profile sub-type of the real catalogue, read straight from the file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("expected"));
    db.setDatabaseName(QStringLiteral(TESSALY_SECTION_DB));
    QVERIFY(db.open());
    {
        QMap<QString, QString> labels;
        // INDEX is an SQL keyword, so the column name needs quotes.
        QSqlQuery headers(QStringLiteral("SELECT \"INDEX\", HEADERNAME FROM HEADERNAMES"), db);
        while (headers.next())
            labels.insert(headers.value(0).toString(), headers.value(1).toString());
        QSqlQuery subTypes(QStringLiteral("SELECT SUBTYPES.NAME, SUBTYPES.SECTIONID, SUBTYPES.ID, SHOWCOLS, REMARK, "
                                          "NORMTABLE FROM SUBTYPES JOIN SECTIONTABLE ON SECTIONTABLE.ID = SECTIONID "
                                          "WHERE TYPE = 1"),
            db);
        // A failed query would give no rows and look like an empty catalogue; here its error text
        // is reported instead.
        QVERIFY2(subTypes.isActive(), qPrintable(subTypes.lastError().text()));
        int nSubTypes = 0;
        while (subTypes.next()) {
            ++nSubTypes;
            ExpectedTable expected;
            const QStringList identifiers = subTypes.value(3).toString().split(QLatin1Char(','));
            // An identifier without a label stands for itself: for "A,B" with a label for A alone,
            // the headers are that label and "B".
            for (const QString& strIdentifier : identifiers)
                expected.headers << labels.value(strIdentifier, strIdentifier);
            expected.strRemark = subTypes.value(4).toString();
            // Column and table names cannot be bound as SQL parameters, so they are put into the
            // text. The same column list gave the headers, which keeps cells and headers in step.
            QSqlQuery rows(QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3")
                               .arg(subTypes.value(3).toString(), subTypes.value(5).toString())
                               .arg(subTypes.value(2).toInt()),
                db);
            QVERIFY2(rows.isActive(), qPrintable(rows.lastError().text()));
            while (rows.next()) {
                // The counter is compared before it grows, so the first row alone stores its cell.
                // Without rows the cell stays empty.
                if (expected.nRows++ == 0)
                    expected.strFirstCell = rows.value(0).toString();
            }
            const QString strName = subTypes.value(0).toString();
            QTest::newRow(qPrintable(strName))
                << strName << subTypes.value(1).toInt() << subTypes.value(2).toInt() << expected;
        }
        QVERIFY(nSubTypes > 0);
    }
    // The queries ended with the block above and the handle is cleared here, because
    // removeDatabase() expects a connection that is no longer in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("expected"));
}

void TestCentralBottomWidget::chooseByName()
{
    QFETCH(QString, strName);
    QFETCH(int, nXingCaiID);
    QFETCH(int, nSubTypeID);
    QFETCH(ExpectedTable, expected);

    ModalBoxCatcher catcher;
    VelSMCentralWidget central;
    central.show();
    // Key focus goes to widgets of the active window, and the search field is about to be clicked.
    QApplication::setActiveWindow(&central);
    VelSMCentralBottomWidget* pPanel = central.bottomWidget();
    auto* pView = pPanel->dataView();

    // The user is on some profile's table: the first category with its first sub-type.
    QList<SectionInfo> categories;
    VelSMDataMgr::getInstance()->getXingCaiList(categories);
    QVERIFY(!categories.isEmpty());
    QList<SubTypeInfo> subTypes;
    VelSMDataMgr::getInstance()->getSubXingCaiList(categories.first().id, subTypes);
    QVERIFY(!subTypes.isEmpty());
    // Goes through the operate widget, so the starting table is reached by way of the central
    // widget's own connections.
    central.operateWidget()->slotCheckXingCaiSubItemByID(categories.first().id, subTypes.first().id);
    QVERIFY(!pView->isHidden());

    // Created after the starting choice, so the count below covers the choice from the list alone.
    QSignalSpy jump(pPanel, &VelSMCentralBottomWidget::sigJumpToCheckXingCaiItemByID);
    VelSMLineEdit* pLineEdit = pView->findChild<VelSMLineEdit*>();
    QTest::mouseClick(pLineEdit, Qt::LeftButton);
    pLineEdit->setText(strName);
    auto* pList = pView->findChild<VelSMDataViewSearchResultWidget*>();
    QVERIFY(!pList->isHidden());
    ZClickLabel* pChoice = nullptr;
    for (ZClickLabel* pRow : pList->findChildren<ZClickLabel*>()) {
        // Row texts may carry markup, so they are compared without tags. Hidden rows are skipped
        // because a user could not click them.
        if (!pRow->isHidden() && plainText(pRow->text()) == strName)
            pChoice = pRow;
    }
    QVERIFY2(pChoice, "the typed name is offered in the list");
    // Clicks near the top left corner of the row instead of its centre, the default position.
    QTest::mouseClick(pChoice, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    QCOMPARE(jump.count(), 1);
    QCOMPARE(jump.first().at(0).toInt(), nXingCaiID);
    QCOMPARE(jump.first().at(1).toInt(), nSubTypeID);
    QVERIFY(!pView->isHidden());
    auto* pTable = pView->findChild<VelTableView*>();
    QVERIFY(!pTable->isHidden());
    const QAbstractItemModel* pModel = pTable->model();
    QStringList headers;
    for (int i = 0; i < pModel->columnCount(); ++i)
        headers << pModel->headerData(i, Qt::Horizontal).toString();
    // Compares the order of the columns as well as their names.
    QCOMPARE(headers, expected.headers);
    QCOMPARE(pModel->rowCount(), expected.nRows);
    QCOMPARE(pModel->index(0, 0).data().toString(), expected.strFirstCell);
    // After the choice the field shows its hint again instead of the typed name, and the list is
    // closed.
    QCOMPARE(pLineEdit->text(), VelSMLineEdit::searchHint());
    QVERIFY(pList->isHidden());
    QCOMPARE(pPanel->findChild<QLabel*>()->text(), strName);
    bool bRemarkShown = false;
    // The remark label is recognised by its text among the view's direct children; one match is
    // enough, and later labels cannot undo it.
    for (QLabel* pLabel : pView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        bRemarkShown = bRemarkShown || pLabel->text() == expected.strRemark;
    QVERIFY(bRemarkShown);
    // The whole way from typing to the table must raise no message box.
    QCOMPARE(catcher.texts(), QStringList());
}

TESSALY_STAGED_TEST_MAIN(TestCentralBottomWidget)
#include "tst_centralbottomwidget.moc"
