// The section-property panel of the calculator: opened and closed by its
// button over the result rows, filled and emptied with the three results,
// the totals of 长度 and 数量, the copy buttons and "复制全部".
#include "InputMethod.h"
#include "TestMain.h"
#include "VelSMCalcPropertiesPanel.h"
#include "VelSMCalcPropertyRow.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultTitleWidget.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMNoRightClickLineEdit.h"
#include "ZCustomButton.h"

#include <QClipboard>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

namespace {

// The labels and units hold characters beyond ASCII, such as 截面面积 and ², so the literals go
// through fromUtf8(); a Latin-1 conversion would turn one such character into several. The three
// strings fill the record in the order key, label, unit.
WeldResultText text(const char* pszKey, const char* pszLabel, const char* pszUnit)
{
    return { QString::fromUtf8(pszKey), QString::fromUtf8(pszLabel), QString::fromUtf8(pszUnit) };
}

// The texts of a welded H as the catalogue has them, the three first.
QList<WeldResultText> hBeamTexts()
{
    // The units stand here with Unicode superscripts. The panel must turn them into markup for its
    // labels (rowsOfTheItem) and still put the plain form on the clipboard (copying). Ix and ix,
    // or Iy and iy, differ by case alone, so a lookup by key has to be case-sensitive.
    return { text("area", "截面面积", "cm²"), text("weightPerM", "单位重量", "Kg/m"),
        text("areaPerM", "每米表面积", "m²/m"), text("Ix", "Ix", "cm⁴"), text("Iy", "Iy", "cm⁴"),
        text("Wx", "Wx", "cm³"), text("Wy", "Wy", "cm³"), text("ix", "ix", "cm"), text("iy", "iy", "cm") };
}

// Just the three keys that have result rows of their own, so nothing is left over for a property
// row. ballsHaveNone() builds on that.
QList<WeldResultText> ballTexts()
{
    return { text("area", "截面面积", "cm²"), text("weightPerM", "单球重量", "Kg"),
        text("areaPerM", "单球表面积", "m²") };
}

// The answer for the welded H 400 × 200 × 8 × 12 in steel.
QJsonObject hBeamResult()
{
    // The figures agree with each other: 2 × 200 × 12 + 376 × 8 = 7808 mm² gives 78.08 cm², which
    // at 7850 kg/m³ weighs 61.293 kg/m, and the outline 2 × 400 + 4 × 200 − 2 × 8 = 1584 mm gives
    // 1.584 m²/m. QJsonObject keeps its keys sorted, so the order of the rows has to come from the
    // texts, not from this answer.
    return { { QStringLiteral("area"), QStringLiteral("78.08") },
        { QStringLiteral("weightPerM"), QStringLiteral("61.293") },
        { QStringLiteral("areaPerM"), QStringLiteral("1.584") }, { QStringLiteral("Ix"), QStringLiteral("21614.865") },
        { QStringLiteral("Iy"), QStringLiteral("1601.604") }, { QStringLiteral("Wx"), QStringLiteral("1080.743") },
        { QStringLiteral("Wy"), QStringLiteral("160.16") }, { QStringLiteral("ix"), QStringLiteral("16.638") },
        { QStringLiteral("iy"), QStringLiteral("4.529") } };
}

// Reads value(), the bare figure, not the text of the box with its leading blanks. The property
// rows come first and the two totals last, so a welded H gives 6 + 2 = 8 entries and a comparison
// also fails when the number of rows is wrong.
QStringList values(const VelSMCalcPropertiesPanel* pPanel)
{
    QStringList shown;
    for (const VelSMCalcPropertyRow* pRow : pPanel->propertyRows())
        shown << pRow->value();
    return shown << pPanel->totalWeightRow()->value() << pPanel->totalSurfaceRow()->value();
}

// The six property rows and the two totals of hBeamResult, one metre, one piece.
const QStringList kHBeamFigures { QStringLiteral("21614.865"), QStringLiteral("1601.604"), QStringLiteral("1080.743"),
    QStringLiteral("160.16"), QStringLiteral("16.638"), QStringLiteral("4.529"), QStringLiteral("61.293"),
    QStringLiteral("1.584") };

// Six property rows and the two totals, all empty.
const QStringList kNoFigures { QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString() };

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each of its data rows,
// so no test sees the panel state, typed pieces or figures of another. A slot ending in _data
// supplies the rows for the slot of the same name.
class TestCalcProperties : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOverTheResultRows();
    void rowsOfTheItem();
    void fillsAndEmpties_data();
    void fillsAndEmpties();
    void firstOpenedAfterAResult();
    void totals_data();
    void totals();
    void ballsHaveNone();
    void copying();
    void labelsFit();

private:
    // Owns the calculator as its parent widget; deleting the window is all the clean-up there is.
    QWidget* m_pWindow = nullptr;
    // Valid from init() to cleanup(). It is not reset there, so between two tests it points to a
    // destroyed widget.
    VelSMCalcResultWidget* m_pCalculator = nullptr;
    VelSMCalcPropertiesPanel* panel() const { return m_pCalculator->propertiesPanel(); }
    void typeInto(QLineEdit* pEdit, const QString& strText);
};

void TestCalcProperties::init()
{
    m_pWindow = new QWidget;
    // The geometry checks of opensOverTheResultRows() are in pixels, so the window must not be
    // resized by a layout or a window manager.
    m_pWindow->setFixedSize(460, 365);
    m_pCalculator = new VelSMCalcResultWidget(m_pWindow);
    m_pCalculator->setGeometry(0, 0, 460, 365);
    m_pWindow->show();
    // Clicking into a box gives it the focus only in an active window, and typeInto() waits for
    // that focus. When the wait below fails, Qt Test skips the test function instead of running it
    // without focus.
    QApplication::setActiveWindow(m_pWindow);
    QVERIFY(QTest::qWaitForWindowActive(m_pWindow));
}

void TestCalcProperties::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

// Replaces the text of a box the way a user does. The box must be visible and enabled to take the
// click. A failed focus check returns from this helper alone: the calling test is marked as failed
// but runs on.
void TestCalcProperties::typeInto(QLineEdit* pEdit, const QString& strText)
{
    QTest::mouseClick(pEdit, Qt::LeftButton);
    QTRY_VERIFY(pEdit->hasFocus());
    // The old text is deleted as a step of its own, because an empty strText commits nothing that
    // would replace the selection. The rows "no length" and "no count" of totals_data() need the
    // box really empty.
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    // As a Chinese input method types it, full-width digits and all.
    InputMethod::commit(pEdit, strText);
}

// The button under the usage note opens the panel over the three result rows,
// clear of the density box, the title row and the note; a second click closes it.
void TestCalcProperties::opensOverTheResultRows()
{
    VelSMCustomButton* pButton = m_pCalculator->propertiesButton();
    QCOMPARE(pButton->geometry(), QRect(368, 341, 72, 22));
    QCOMPARE(pButton->frameCount(), 4);
    QVERIFY(!panel()->isVisible());
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(panel()->isVisible());
    QVERIFY(pButton->isSelected());
    // The panel covers y 133 to 321. That is below the density row's separator at 86 + 45 = 131
    // and above the usage note, which starts at 324; TestCalcResult pins those positions. Moving a
    // row there means adjusting this rectangle too. geometry() is relative to the parent, so the
    // comparisons below hold for widgets that are siblings of the panel.
    const QRect area = panel()->geometry();
    QCOMPARE(area, QRect(0, 133, 455, 189));
    for (QWidget* pUncovered :
        { static_cast<QWidget*>(m_pCalculator->titleRow()), static_cast<QWidget*>(m_pCalculator->densityRow()),
            static_cast<QWidget*>(m_pCalculator->usageNote()), static_cast<QWidget*>(pButton) })
        QVERIFY2(!area.intersects(pUncovered->geometry()), pUncovered->metaObject()->className());
    // What has to be covered is the area of the row's child widgets, not the full extent of the
    // row. childrenRect() is in the row's own coordinates, hence the shift by its position before
    // comparing with the panel's geometry.
    for (QWidget* pCovered : { m_pCalculator->areaRow(), m_pCalculator->weightRow(), m_pCalculator->surfaceRow() })
        QVERIFY(area.contains(pCovered->childrenRect().translated(pCovered->pos())));
    // Drawn above the rows it covers.
    for (QWidget* pCovered : { m_pCalculator->areaRow(), m_pCalculator->surfaceRow() }) {
        // childAt() returns the innermost visible child at the point, which may be a label or box
        // inside the panel, so both the panel itself and its descendants count. The geometry check
        // above would pass as well with the panel stacked behind the rows; this one would not.
        QWidget* pOnTop = m_pCalculator->childAt(pCovered->geometry().center());
        QVERIFY(pOnTop == panel() || panel()->isAncestorOf(pOnTop));
    }
    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(!panel()->isVisible());
    QVERIFY(!pButton->isSelected());
}

// One row per figure beyond the three, in the catalogue's order, two to a line.
void TestCalcProperties::rowsOfTheItem()
{
    // The panel stays closed in this test: rows, positions and texts must be right without it
    // having been shown. The nine texts less area, weightPerM and areaPerM leave the six symbols
    // expected below.
    m_pCalculator->setResultTexts(hBeamTexts());
    const QList<VelSMCalcPropertyRow*>& rows = panel()->propertyRows();
    QStringList symbols;
    for (const VelSMCalcPropertyRow* pRow : rows)
        symbols << pRow->symbolLabel()->text();
    QCOMPARE(symbols,
        (QStringList { QStringLiteral("Ix :"), QStringLiteral("Iy :"), QStringLiteral("Wx :"), QStringLiteral("Wy :"),
            QStringLiteral("ix :"), QStringLiteral("iy :") }));
    QCOMPARE(rows.at(0)->unitLabel()->text(), QStringLiteral("cm<sup>4</sup>"));
    QCOMPARE(rows.at(2)->unitLabel()->text(), QStringLiteral("cm<sup>3</sup>"));
    // Rows 0 and 1 share a line with a gap between them, and row 2 begins the next line under row
    // 0. Row 4 is therefore the first of the third and last line, which is why the totals are
    // measured from it.
    QCOMPARE(rows.at(0)->y(), rows.at(1)->y());
    QVERIFY(rows.at(1)->x() > rows.at(0)->x() + rows.at(0)->width());
    QCOMPARE(rows.at(2)->x(), rows.at(0)->x());
    QCOMPARE(rows.at(2)->y(), rows.at(0)->y() + VelSMCalcPropertyRow::kHeight);
    // The totals follow the last line, inside the panel.
    QCOMPARE(panel()->totalWeightRow()->y(), rows.at(4)->y() + VelSMCalcPropertyRow::kHeight + 1);
    QVERIFY(panel()->rect().contains(panel()->totalSurfaceRow()->geometry()));
    // isHidden() asks whether the label itself was hidden. isVisible() would be false for any
    // child of the closed panel and so would prove nothing.
    QVERIFY(panel()->noteLabel()->isHidden());
    QVERIFY(panel()->lengthEdit()->isEnabled());

    // Seven lines, the most an item has (不对称H: 13 figures), still fit.
    QList<WeldResultText> many = hBeamTexts();
    for (int i = 0; i < 7; ++i)
        many << WeldResultText { QStringLiteral("k%1").arg(i), QStringLiteral("k%1").arg(i), QStringLiteral("cm") };
    // Six rows plus seven added ones make 13, two to a line: six full lines and a seventh with a
    // single row. The rows are asked for again below, since the list taken above belongs to the
    // first set of texts.
    m_pCalculator->setResultTexts(many);
    QCOMPARE(panel()->propertyRows().size(), 13);
    QVERIFY(panel()->rect().contains(panel()->totalSurfaceRow()->geometry()));
}

void TestCalcProperties::fillsAndEmpties_data()
{
    // The column answer is what follows a good result and must empty the rows: either an object
    // with nothing but a message, or an empty array. bOpen tells whether the panel is open
    // meanwhile, as a closed panel must not keep old figures for its next opening.
    QTest::addColumn<QJsonArray>("answer");
    QTest::addColumn<bool>("bOpen");
    QTest::newRow("broken sizes") << QJsonArray {
        QJsonObject { { QStringLiteral("invalid"), QStringLiteral("翼缘厚度tf应小于H/2") } }
    } << true;
    QTest::newRow("no answer") << QJsonArray() << true;
    QTest::newRow("no answer, panel closed") << QJsonArray() << false;
}

// The rows show the answer's figures with the three results and go with them.
void TestCalcProperties::fillsAndEmpties()
{
    QFETCH(QJsonArray, answer);
    QFETCH(bool, bOpen);
    if (bOpen)
        QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    // Setting the texts alone creates the rows but gives them no figures, so all eight entries are
    // empty until the first answer.
    m_pCalculator->setResultTexts(hBeamTexts());
    QCOMPARE(values(panel()), kNoFigures);
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    const QStringList& filled = kHBeamFigures;
    QCOMPARE(values(panel()), filled);
    // Shown as the result rows show theirs.
    QCOMPARE(panel()->propertyRows().first()->valueEdit()->text(), QStringLiteral("  21614.865"));

    m_pCalculator->showCalcResult(answer);
    QCOMPARE(values(panel()), kNoFigures);
    QCOMPARE(m_pCalculator->areaRow()->valueEdit()->text(), QString());

    // Filled once more, so that the clearing below has something to remove and the emptied rows
    // are shown to take figures again.
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    QCOMPARE(values(panel()), filled);
    // Another item: nothing of this one stays.
    m_pCalculator->slotClearALLResultItem();
    QCOMPARE(values(panel()), kNoFigures);
    // Clearing for another item leaves the panel as the user had it, open or closed.
    QCOMPARE(panel()->isVisible(), bOpen);
}

// Texts and figures that came while the panel was never open are there when it
// first opens.
void TestCalcProperties::firstOpenedAfterAResult()
{
    m_pCalculator->setResultTexts(hBeamTexts());
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    QVERIFY(panel()->isVisible());
    QCOMPARE(panel()->propertyRows().first()->symbolLabel()->text(), QStringLiteral("Ix :"));
    QCOMPARE(values(panel()), kHBeamFigures);
}

void TestCalcProperties::totals_data()
{
    QTest::addColumn<QString>("strLength");
    QTest::addColumn<QString>("strCount");
    QTest::addColumn<QString>("strWeight");
    QTest::addColumn<QString>("strSurface");
    // 61.293 kg/m and 1.584 m²/m times the pieces.
    QTest::newRow("one metre, one piece") << "1"
                                          << "1"
                                          << "61.293"
                                          << "1.584";
    // 61.293 × 12 × 10 = 7355.16 and 1.584 × 12 × 10 = 190.08, without trailing zeros.
    QTest::newRow("12 m, 10 pieces") << "12"
                                     << "10"
                                     << "7355.16"
                                     << "190.08";
    // 6.5 × 3 = 19.5 m: 61.293 × 19.5 = 1195.2135 is shown with three decimals as 1195.214, and
    // 1.584 × 19.5 = 30.888 needs no rounding.
    QTest::newRow("6.5 m, 3 pieces, rounded from 1195.2135") << "6.5"
                                                             << "3"
                                                             << "1195.214"
                                                             << "30.888";
    QTest::newRow("full-width digits") << "１２"
                                       << "１０"
                                       << "7355.16"
                                       << "190.08";
    // One unusable factor empties both totals, even though the other box is filled. A count of 0
    // is treated the same as an empty box: the totals are blank, not "0".
    QTest::newRow("no length") << ""
                               << "10"
                               << ""
                               << "";
    QTest::newRow("no pieces") << "12"
                               << "0"
                               << ""
                               << "";
    QTest::newRow("no count") << "12"
                              << ""
                              << ""
                              << "";
}

void TestCalcProperties::totals()
{
    QFETCH(QString, strLength);
    QFETCH(QString, strCount);
    QFETCH(QString, strWeight);
    QFETCH(QString, strSurface);
    // The panel has to be open before typeInto(), which clicks into its boxes. The pieces are
    // typed after the answer, so the totals must follow the typing without another calculation.
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    m_pCalculator->setResultTexts(hBeamTexts());
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    typeInto(panel()->lengthEdit(), strLength);
    typeInto(panel()->countEdit(), strCount);
    QCOMPARE(panel()->totalWeightRow()->value(), strWeight);
    QCOMPARE(panel()->totalSurfaceRow()->value(), strSurface);
    QCOMPARE(panel()->totalWeightRow()->unitLabel()->text(), QStringLiteral("Kg"));
    QCOMPARE(panel()->totalSurfaceRow()->unitLabel()->text(), QStringLiteral("m<sup>2</sup>"));
    // The pieces stay for the next answer.
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    QCOMPARE(panel()->totalWeightRow()->value(), strWeight);
}

// A ball has no section properties, and the panel says so; its totals count
// balls, whatever the length.
void TestCalcProperties::ballsHaveNone()
{
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    // A welded item comes first, so that the ball has six existing rows to remove rather than
    // starting from an empty panel.
    m_pCalculator->setResultTexts(hBeamTexts());
    m_pCalculator->setResultTexts(ballTexts());
    QVERIFY(panel()->propertyRows().isEmpty());
    QVERIFY(panel()->noteLabel()->isVisible());
    QCOMPARE(panel()->noteLabel()->text(), QStringLiteral("球体没有截面特性；总重量、总表面积按个数计算"));
    QVERIFY(!panel()->lengthEdit()->isEnabled());
    // The length box is disabled and could not be typed into, so the text is set directly. It must
    // not count: 21.397 × 4 = 85.588 and 0.283 × 4 = 1.132, whereas a length of 12 would make the
    // weight 1027.056.
    panel()->lengthEdit()->setText(QStringLiteral("12"));
    typeInto(panel()->countEdit(), QStringLiteral("4"));
    m_pCalculator->showCalcResult(QJsonArray { QJsonObject { { QStringLiteral("area"), QStringLiteral("91.106") },
        { QStringLiteral("weightPerM"), QStringLiteral("21.397") },
        { QStringLiteral("areaPerM"), QStringLiteral("0.283") } } });
    QCOMPARE(panel()->totalWeightRow()->value(), QStringLiteral("85.588"));
    QCOMPARE(panel()->totalSurfaceRow()->value(), QStringLiteral("1.132"));
    QVERIFY(!panel()->tableText().contains(QStringLiteral("长度")));

    // A welded item again: the rows and the length are back.
    m_pCalculator->setResultTexts(hBeamTexts());
    QCOMPARE(panel()->propertyRows().size(), 6);
    QVERIFY(panel()->noteLabel()->isHidden());
    QVERIFY(panel()->lengthEdit()->isEnabled());
}

void TestCalcProperties::copying()
{
    QTest::mouseClick(m_pCalculator->propertiesButton(), Qt::LeftButton);
    m_pCalculator->setResultTexts(hBeamTexts());
    m_pCalculator->showCalcResult(QJsonArray { hBeamResult() });
    typeInto(panel()->lengthEdit(), QStringLiteral("12"));
    typeInto(panel()->countEdit(), QStringLiteral("10"));

    // A known text goes in first, so that the figure found after the click can only have come from
    // the click.
    QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Clipboard);
    ZCustomButton* pCopy = panel()->propertyRows().first()->copyButton();
    QCOMPARE(pCopy->frameCount(), 3);
    QCOMPARE(pCopy->toolTip(), QStringLiteral("复制数据到剪切板"));
    QTest::mouseClick(pCopy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("21614.865"));
    QTest::mouseClick(panel()->totalWeightRow()->copyButton(), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("7355.16"));

    QTest::mouseClick(panel()->copyAllButton(), Qt::LeftButton);
    // One line per row with tabs between name, figure and unit, ready to paste into table cells.
    // The count has no unit but keeps its tab, so the columns stay aligned, and the last line ends
    // without a line break. Units are in their Unicode form here, not the markup of the labels.
    QCOMPARE(QApplication::clipboard()->text(QClipboard::Clipboard),
        QStringLiteral("Ix\t21614.865\tcm⁴\nIy\t1601.604\tcm⁴\nWx\t1080.743\tcm³\nWy\t160.16\tcm³\nix\t16.638\tcm\n"
                       "iy\t4.529\tcm\n长度\t12\tm\n数量\t10\t\n总重量\t7355.16\tKg\n总表面积\t190.08\tm²"));
    // The boxes take no focus, no selection, no context menu, as the result rows'.
    VelSMNoRightClickLineEdit* pBox = panel()->propertyRows().first()->valueEdit();
    QVERIFY(pBox->isReadOnly());
    QCOMPARE(pBox->focusPolicy(), Qt::NoFocus);
}

// Every symbol and unit is shown whole in its label.
void TestCalcProperties::labelsFit()
{
    QList<WeldResultText> texts = hBeamTexts();
    // Adds longer symbols, a superscript not used so far, a Greek letter and an empty unit, which
    // makes ten property rows.
    texts << text("Wx1", "Wx1", "cm³") << text("Wpx", "Wpx", "cm³") << text("Iw", "Iw", "cm⁶")
          << text("alphaB", "αb", "");
    m_pCalculator->setResultTexts(texts);
    // A list of its own, so appending the totals does not touch the panel's list.
    QList<VelSMCalcPropertyRow*> rows = panel()->propertyRows();
    rows << panel()->totalWeightRow() << panel()->totalSurfaceRow();
    for (const VelSMCalcPropertyRow* pRow : rows) {
        for (const QLabel* pLabel : { pRow->symbolLabel(), pRow->unitLabel() }) {
            // A separate label measures the text by itself, apart from the size the row gave its
            // own label. The text format has to be copied along with the font: measured as plain
            // text, the tags of cm<sup>4</sup> would count as characters and the width would be
            // far too large.
            QLabel probe;
            probe.setFont(pLabel->font());
            probe.setTextFormat(pLabel->textFormat());
            probe.setText(pLabel->text());
            QVERIFY2(probe.sizeHint().width() <= pLabel->width(), qPrintable(pLabel->text()));
        }
    }
}

TESSALY_TEST_MAIN(TestCalcProperties)
#include "tst_calcproperties.moc"
