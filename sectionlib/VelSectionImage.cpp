/*
 * Shows a section's picture with a box for each parameter the catalogue lists, takes the user's
 * figures and has the section's formulas evaluated. initSection rebuilds the boxes, formulas and
 * rules from the catalogue. A box is a label and an editor on the same rectangle, the editor being
 * shown while the box is edited; the maps for both, and for rectangles and values, share the
 * parameter name as key. commitBox moves an accepted figure into m_values and signals the handler
 * once every box has one. calculate then passes those values to m_calculation.
 */
#include "VelSectionImage.h"

#include "SectionDb.h"
#include "TessPixmap.h"
#include "ZFullWidthValidator.h"
#include "ZSectionLineEdit.h"

#include <QJsonObject>
#include <QMouseEvent>
#include <QPixmap>
#include <QSqlQuery>
#include <QVariant>

namespace {

const int kBoxWidth = 80;
const int kBoxHeight = 25;
// A centred box lies around its x.
const int kCentredBoxOffset = 30;
const int kBoxFontPixelSize = 22;

// The figures whose formulas WELDCALCINFO holds, and the key of a rule's message.
bool isReservedResultKey(const QString& strKey)
{
    // Keeps a WELDRESULTS row from replacing one of these entries in loadWeldCalcInfo.
    return strKey == QLatin1String("area") || strKey == QLatin1String("weightPerM")
        || strKey == QLatin1String("areaPerM") || strKey == WeldCalculation::invalidKey();
}

} // namespace

VelSectionImage::VelSectionImage(QWidget* parent)
    : VelHanJieWidget(parent)
{
}

VelSectionImage::~VelSectionImage() = default;

// The order matters: the connection is opened before the loaders query it, and the old boxes go
// before new ones are added, since sections may use the same parameter names as keys.
void VelSectionImage::initSection(int nSectionID)
{
    m_nSectionID = nSectionID;
    SectionDb::openSectionDb();
    setPixmap(TessPixmap::load(imagePath(nSectionID)));
    clearBoxes();

    const QJsonArray marks = loadWeldmarksInfo(nSectionID);
    m_bNamesUsable = true;
    for (const QJsonValue& mark : marks) {
        const QJsonObject record = mark.toObject();
        const QString strName = record.value(QStringLiteral("param")).toString();
        // One unusable name marks the whole section. Its boxes still appear, but calculate then
        // returns nothing.
        m_bNamesUsable = m_bNamesUsable && WeldCalculation::isParameterName(strName);
        addBox(strName, record.value(QStringLiteral("pos")).toString(),
            record.value(QStringLiteral("center")).toString() == QLatin1String("Y"));
    }
    m_calculation.setFormulas(loadWeldCalcInfo(nSectionID));
    m_calculation.setRules(loadWeldRules(nSectionID));
    if (!m_bNamesUsable)
        SectionDb::warn(QStringLiteral("非法参数名"));
    if (!m_boxOrder.isEmpty())
        startEditing(m_boxOrder.first());
}

// Gives an empty path when the query fails or the section has no row. IMAGE is appended to the
// directory without a separator, so its value has to start with one.
QString VelSectionImage::imagePath(int nSectionID) const
{
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM SECTIONTABLE WHERE ID = %1").arg(nSectionID),
            QStringLiteral("get imagepath error")))
        return QString();
    if (!query.next())
        return QString();
    return SectionDb::programDirPath() + query.value(QStringLiteral("IMAGE")).toString();
}

// The row order becomes m_boxOrder, and with it the order in which Return walks through the boxes.
QJsonArray VelSectionImage::loadWeldmarksInfo(int nSectionID) const
{
    QJsonArray marks;
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM WELDMARKINFO WHERE SECTIONID = %1").arg(nSectionID),
            QStringLiteral("load weldmarksInfo error")))
        return marks;
    while (query.next()) {
        marks.append(QJsonObject { { QStringLiteral("param"), query.value(QStringLiteral("TEXT")).toString() },
            { QStringLiteral("pos"), query.value(QStringLiteral("POS")).toString() },
            { QStringLiteral("center"), query.value(QStringLiteral("CENTER")).toString() } });
    }
    return marks;
}

// The containers are emptied before the widgets are deleted, so no map holds a dangling pointer
// while the deletions set off focus changes.
void VelSectionImage::clearBoxes()
{
    m_boxRects.clear();
    m_values.clear();
    m_boxOrder.clear();
    m_editors.clear();
    m_valueLabels.clear();
    const QVector<QWidget*> widgets = m_boxWidgets;
    m_boxWidgets.clear();
    for (QWidget* pWidget : widgets) {
        // A focused editor that goes away must not commit into the new section.
        disconnect(pWidget, nullptr, this, nullptr);
        delete pWidget;
    }
}

void VelSectionImage::addBox(const QString& strName, const QString& strPos, bool bCenter)
{
    // A position without a y item puts the box at the top.
    const QStringList coordinates = strPos.split(QLatin1Char(','));
    // A missing or non-numeric item gives 0. For "120,45" the box starts at x 120, or at x 90 when
    // centred, and at y 45.
    const int x = coordinates.value(0).toInt(nullptr, 10);
    const int y = coordinates.value(1).toInt(nullptr, 10);
    const QRect rect(bCenter ? x - kCentredBoxOffset : x, y, kBoxWidth, kBoxHeight);
    m_boxOrder.append(strName);
    m_boxRects.insert(strName, rect);

    auto* pLabel = new QLabel(this);
    pLabel->setStyleSheet(QStringLiteral("QLabel{color: rgb(0,255,0)}"));
    QFont labelFont = pLabel->font();
    labelFont.setPixelSize(kBoxFontPixelSize);
    pLabel->setFont(labelFont);
    pLabel->setText(strName);
    pLabel->setToolTip(strName);
    pLabel->setGeometry(rect);
    pLabel->show();
    m_valueLabels.insert(strName, pLabel);
    m_boxWidgets.append(pLabel);

    auto* pEditor = new ZSectionLineEdit(this);
    pEditor->setGeometry(rect);
    pEditor->setToolTip(strName);
    // Tab does not reach the boxes; they are entered by a click, by Return or by startEditing.
    pEditor->setFocusPolicy(Qt::ClickFocus);
    pEditor->setStyleSheet(QStringLiteral("border:1px solid rgb(74,78,87);"));
    QFont editorFont = pEditor->font();
    editorFont.setPixelSize(kBoxFontPixelSize);
    pEditor->setFont(editorFont);
    pEditor->setContextMenuPolicy(Qt::NoContextMenu);
    pEditor->setPlaceholderText(strName);
    // The editor covers the label of the same rectangle, so it stays hidden until startEditing
    // shows it.
    pEditor->raise();
    pEditor->hide();
    // Up to five digits, or up to four digits with one decimal; a point
    // without its decimal yet ("12.") is the whole number.
    pEditor->setValidator(
        new ZFullWidthValidator(QRegularExpression(QStringLiteral("\\d{0,4}\\.?\\d|\\d{1,4}\\.")), pEditor));
    m_editors.insert(strName, pEditor);
    m_boxWidgets.append(pEditor);

    // The slots capture the name and look the editor up when they run. Having this widget as
    // context lets clearBoxes cut them off with one disconnect.
    connect(pEditor, &QLineEdit::editingFinished, this, [this, strName] { commitBox(strName); });
    connect(pEditor, &QLineEdit::returnPressed, this, [this, strName] { moveToNextBox(strName); });

    if (bCenter) {
        pEditor->setAlignment(Qt::AlignCenter);
        pLabel->setAlignment(Qt::AlignCenter);
    }
}

// strName must belong to an existing box, as the editor is used without a null test. A box without
// a value opens empty and shows its name as placeholder; a stored value is selected, so typing
// replaces it.
void VelSectionImage::startEditing(const QString& strName)
{
    ZSectionLineEdit* pEditor = m_editors.value(strName);
    pEditor->show();
    pEditor->setFocus();
    pEditor->setText(m_values.value(strName));
    pEditor->selectAll();
}

void VelSectionImage::commitBox(const QString& strName)
{
    ZSectionLineEdit* pEditor = m_editors.value(strName);
    // Only an open box commits, and once: Return and the loss of the focus
    // that follows (or the hide below) both finish the same editing.
    if (!pEditor || pEditor->isHidden())
        return;
    bool bNumber = false;
    const float fValue = pEditor->text().toFloat(&bNumber);
    if (bNumber && fValue > 0 && fValue < 1000000) {
        // Six significant digits bring back the typed decimal after the detour through float: 7.1
        // is held as about 7.0999999 and comes out as "7.1". Leading zeros go too, so "007.5"
        // becomes "7.5".
        const QString strValue = QString::number(double(fValue), 'g', 6);
        m_valueLabels.value(strName)->setText(strValue);
        m_values.insert(strName, strValue);
        pEditor->hide();
        // Holds on each accepted commit once all boxes are filled, so a later change of one figure
        // signals "ready" again. The editor is already hidden by then, so a commit of this box
        // from within the handler returns early.
        if (m_values.size() == m_valueLabels.size() && m_pCallbackHandler)
            m_pCallbackHandler->onCalcMessage(std::string("ready"));
        return;
    }
    // Empty, zero or out-of-range input is dropped without touching m_values or the label: a box
    // holding 8 still holds 8 after 0 is typed.
    pEditor->clear();
    pEditor->hide();
}

void VelSectionImage::moveToNextBox(const QString& strName)
{
    const int nIndex = m_boxOrder.indexOf(strName);
    if (nIndex < 0)
        return;
    // The last box leads back to the first. With a single box the next one is itself, and it must
    // not be reopened while Return is committing it.
    const QString strNext = m_boxOrder.value(nIndex + 1, m_boxOrder.first());
    if (strNext == strName)
        return;
    startEditing(strNext);
}

// Opens the box under the pointer and closes the others. A release outside all boxes therefore
// ends the editing.
void VelSectionImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    for (auto it = m_boxRects.cbegin(); it != m_boxRects.cend(); ++it) {
        ZSectionLineEdit* pEditor = m_editors.value(it.key());
        if (it.value().contains(pos)) {
            startEditing(it.key());
        } else {
            // Committed even when the validator would not accept the text yet.
            if (pEditor->hasFocus())
                emit pEditor->editingFinished();
            pEditor->hide();
        }
    }
}

// Does nothing but keep the event: QWidget's default handler would ignore it and so pass it on to
// the parent.
void VelSectionImage::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

QJsonArray VelSectionImage::calculate(QString strDensity)
{
    // Formulas are not evaluated on a partial set of values. A section without boxes passes this
    // test and is calculated with no values.
    if (!m_bNamesUsable || m_values.size() < m_valueLabels.size())
        return QJsonArray();
    return m_calculation.calculate(m_values, strDensity);
}

// If the first query fails there are no formulas at all; if the second fails, those read from
// WELDCALCINFO are still returned.
QMap<QString, QString> VelSectionImage::loadWeldCalcInfo(int nSectionID) const
{
    QMap<QString, QString> formulas;
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM WELDCALCINFO WHERE SECTIONID = %1").arg(nSectionID),
            QStringLiteral("get weldcalcinfo error")))
        return formulas;
    while (query.next()) {
        formulas.insert(QStringLiteral("area"), query.value(QStringLiteral("AREA")).toString());
        formulas.insert(QStringLiteral("weightPerM"), query.value(QStringLiteral("WEIGHTPERM")).toString());
        formulas.insert(QStringLiteral("areaPerM"), query.value(QStringLiteral("AREAPERM")).toString());
    }
    // The item's figures beyond the three.
    QSqlQuery resultsQuery(SectionDb::database());
    // ORDER is an SQL keyword and must be quoted as a column name; rowid settles ties. The map
    // sorts by key, so here the order decides just which row wins when a key repeats: the last
    // one.
    if (!SectionDb::exec(resultsQuery,
            QStringLiteral("SELECT * FROM WELDRESULTS WHERE SECTIONID = %1 ORDER BY \"ORDER\", rowid").arg(nSectionID),
            QStringLiteral("get weldresults error")))
        return formulas;
    while (resultsQuery.next()) {
        const QString strKey = resultsQuery.value(QStringLiteral("RESULT")).toString();
        const QString strFormula = resultsQuery.value(QStringLiteral("FORMULA")).toString();
        if (!strFormula.isEmpty() && !isReservedResultKey(strKey))
            formulas.insert(strKey, strFormula);
    }
    return formulas;
}

// Returns the rules as a list, so unlike the formulas they keep the catalogue's order. A failed
// query gives an empty list.
QVector<WeldCalculation::Rule> VelSectionImage::loadWeldRules(int nSectionID) const
{
    QVector<WeldCalculation::Rule> rules;
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query,
            QStringLiteral("SELECT * FROM WELDRULES WHERE SECTIONID = %1 ORDER BY \"ORDER\", rowid").arg(nSectionID),
            QStringLiteral("get weldrules error")))
        return rules;
    while (query.next()) {
        rules.append(
            { query.value(QStringLiteral("CONDITION")).toString(), query.value(QStringLiteral("MESSAGE")).toString() });
    }
    return rules;
}

// The pointer is kept as given and is not deleted in this class, so the handler must outlive its
// use here or be replaced. Null turns the "ready" signal off.
void VelSectionImage::setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler)
{
    m_pCallbackHandler = pHandler;
}

VelSectionCalcCallbackHandler* VelSectionImage::calcCallbackHandler()
{
    return m_pCallbackHandler;
}
