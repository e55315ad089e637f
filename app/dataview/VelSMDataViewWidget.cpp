#include "VelSMDataViewWidget.h"

#include "ColumnNames.h"
#include "DesignationText.h"
#include "HeaderLabel.h"
#include "LumUserDataLogUtils.h"
#include "SearchText.h"
#include "TableText.h"
#include "VelNormTableModel.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int kRowHeight = 30;

QString copyTip()
{
    return QStringLiteral("小贴士：双击或者ctrl+c可以复制数据哦~");
}

QString copiedTip()
{
    return QStringLiteral("小贴士：数据已复制到剪切板");
}

// The related welded item's name as rich text that never breaks across lines:
// word joiners between its characters, no-break spaces for its blanks.
QString unbreakableHtml(const QString& strName)
{
    QStringList pieces;
    for (const QChar c : strName)
        pieces << (c.isSpace() ? QStringLiteral("&nbsp;") : QString(c).toHtmlEscaped());
    return pieces.join(QChar(0x2060));
}

// The href of the no-data hint's link to a designation found in another table; a
// fragment, which the text view only scrolls to.
const QString kFoundLink = QStringLiteral("#found");

VelSMDataViewWidget::SaveFileChooser& saveFileChooser()
{
    static VelSMDataViewWidget::SaveFileChooser s_chooser;
    return s_chooser;
}

// Whether strText fits nWidth pixels by the sum of its characters' advances, which
// the font keeps, with room for kerning: laying the text out would take longer
// than the query it reports on.
bool fitsByAdvances(const QFontMetrics& metrics, const QString& strText, int nWidth)
{
    int nSum = 0;
    for (const QChar c : strText)
        nSum += metrics.horizontalAdvance(c);
    return nSum + strText.size() / 4 <= nWidth;
}

QLabel* makeInfoLabel(const QString& strText, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setFixedSize(458, 15);
    pLabel->setFont(QFont(QStringLiteral("微软雅黑"), 9));
    pLabel->setStyleSheet(QStringLiteral("color: #666666"));
    return pLabel;
}

} // namespace

VelSMDataViewWidget::VelSMDataViewWidget(QWidget* parent, VelSMDataMgr* pDataMgr)
    : QWidget(parent)
    , m_pDataMgr(pDataMgr)
    , m_pSearchWidget(new VelSMDataViewWidgetSearch(this, pDataMgr))
    , m_pFindNoDataWidget(new VelSMDataViewFindNoDataWidget(this))
    , m_pTableView(new VelTableView(this))
    , m_pRemarkLabel(makeInfoLabel(QStringLiteral("XXXXXXX"), this))
    , m_pTipLabel(makeInfoLabel(copyTip(), this))
    , m_pModel(new VelNormTableModel(this))
{
    setFixedHeight(365);
    m_pSearchWidget->setFixedSize(458, 28);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 9, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pSearchWidget);
    pLayout->addSpacing(6);
    pLayout->addWidget(m_pFindNoDataWidget);
    pLayout->addWidget(m_pTableView);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pRemarkLabel);
    pLayout->addSpacing(5);
    pLayout->addWidget(m_pTipLabel);
    pLayout->addStretch();

    m_pTableView->setFixedSize(458, 262);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTableView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pTableView->setUniformRowHeight(kRowHeight);
    m_pTableView->verticalHeader()->setFixedWidth(30);
    m_pTableView->horizontalHeader()->setFixedHeight(30);
    m_pTableView->setAlternatingRowColors(true);
    m_pTableView->setFont(QFont(QStringLiteral("微软雅黑"), 9));
    // Colours by palette, not a style sheet: a style sheet routes every piece of
    // the table's painting and measuring through its rules, on every load.
    QPalette palette = m_pTableView->palette();
    palette.setColor(QPalette::AlternateBase, QColor(0xea, 0xee, 0xf8));
    palette.setColor(QPalette::Highlight, QColor(0xc4, 0xd7, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    m_pTableView->setPalette(palette);
    m_pTableView->setModel(m_pModel);

    m_pFindNoDataWidget->hide();

    connect(
        m_pSearchWidget, &VelSMDataViewWidgetSearch::sigSearchDataItem, this, &VelSMDataViewWidget::slotSetSearchItem);
    connect(m_pTableView, &VelTableView::doubleClicked, this, &VelSMDataViewWidget::slotDoubleClickedToCopy);
    connect(m_pTableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &VelSMDataViewWidget::slotChangeBackTip);
    connect(m_pTableView, &VelTableView::sigCopyKeyPressed, this, &VelSMDataViewWidget::slotCtrlCToTip);
    connect(m_pFindNoDataWidget->secondTextView(), &QTextBrowser::anchorClicked, this,
        &VelSMDataViewWidget::slotAnchorClicked);
    connect(m_pSearchWidget, &VelSMDataViewWidgetSearch::sigJumpToCheckXingCaiItemByID, this,
        &VelSMDataViewWidget::sigJumpToCheckXingCaiItemByID);
    connect(m_pSearchWidget, &VelSMDataViewWidgetSearch::sigJumpToDesignation, this,
        &VelSMDataViewWidget::slotJumpToDesignation);
    connect(m_pTableView, &VelTableView::sigCopied, this, &VelSMDataViewWidget::slotCtrlCToTip);
    connect(m_pTableView, &VelTableView::sigExportRequested, this, &VelSMDataViewWidget::slotExportCsv);
    connect(
        m_pTableView->horizontalHeader(), &QHeaderView::sectionClicked, this, &VelSMDataViewWidget::slotHeaderClicked);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &VelSMDataViewWidget::syncSortIndicator);
    // Shown always, so that the columns are fitted with room for it and keep their
    // widths when one is sorted; it marks only the sorted column.
    m_pTableView->horizontalHeader()->setSortIndicatorShown(true);
    syncSortIndicator();
}

void VelSMDataViewWidget::setSaveFileChooser(SaveFileChooser chooser)
{
    saveFileChooser() = std::move(chooser);
}

VelSMDataViewWidget::~VelSMDataViewWidget() = default;

void VelSMDataViewWidget::loadDisplayData(int nSubID)
{
    m_pTableView->show();
    m_pFindNoDataWidget->hide();
    m_pSearchWidget->lineEdit()->setText(VelSMLineEdit::searchHint());

    QString strRemark;
    m_pDataMgr->getNormTableData(nSubID, m_pModel, strRemark);
    showRemark(strRemark);
    m_strRemark = strRemark;
    m_nLoadedSubID = nSubID;
    // A new query shows every row; without a library the model keeps its table,
    // and then its rows show again all the same.
    m_pModel->clearConditions();
    m_pTableView->fitColumnsToContents();
    m_pTableView->layoutNow();
    scrollToFirstCell();
    // Nothing has been copied from this table yet.
    m_pTipLabel->setText(copyTip());

    if (m_pendingDesignation.nSubTypeID == nSubID) {
        const QString strDesignation = m_pendingDesignation.strName;
        m_pendingDesignation = Designation();
        showDesignation(strDesignation);
    }
}

void VelSMDataViewWidget::showRemark(const QString& strText)
{
    // The remark line is a fixed 458 pixels in a point-size font, so on a screen of
    // more than 96 dpi a long remark would be cut off in the middle of a unit: it
    // ends in "…" instead and the whole text is its tooltip. What a text shows as is
    // remembered for the line's width and font: tables and searches show the same
    // few remarks again and again, and eliding one lays it out.
    const int nWidth = m_pRemarkLabel->width();
    const QFont& font = m_pRemarkLabel->font();
    if (nWidth != m_nRemarkWidth || font != m_remarkFont) {
        m_remarkShown.clear();
        m_nRemarkWidth = nWidth;
        m_remarkFont = font;
    }
    auto it = m_remarkShown.constFind(strText);
    if (it == m_remarkShown.constEnd()) {
        const QFontMetrics metrics = m_pRemarkLabel->fontMetrics();
        const bool bFits = fitsByAdvances(metrics, strText, nWidth);
        it = m_remarkShown.insert(
            strText, RemarkLine { bFits ? strText : metrics.elidedText(strText, Qt::ElideRight, nWidth), bFits });
    }
    m_pRemarkLabel->setText(it.value().strShown);
    m_pRemarkLabel->setToolTip(it.value().bFits ? QString() : strText);
}

void VelSMDataViewWidget::scrollToFirstCell()
{
    // The table keeps its scroll position across a new model or a new filter, which
    // would hide the first rows shown and the searched first column.
    m_pTableView->scrollToTop();
    m_pTableView->horizontalScrollBar()->setValue(0);
}

void VelSMDataViewWidget::showFault(const QString& strFault)
{
    m_pTipLabel->setText(strFault);
    m_bTipShowsFault = true;
}

void VelSMDataViewWidget::slotSetSearchItem(QString strDiameter)
{
    const QString strSearch = DesignationText::searchForm(strDiameter);
    const SearchText text(strDiameter);
    // What a search before found fault with is no longer the matter.
    if (m_bTipShowsFault)
        m_pTipLabel->setText(copyTip());
    m_bTipShowsFault = false;
    if (text.kind() == SearchText::Kind::Conditions || text.kind() == SearchText::Kind::Malformed)
        applyConditions(text);
    else
        searchDesignations(text.text());

    LumUserDataLogUtils::logManualOperation(
        QStringLiteral("Tessakit/数据搜索"), strSearch, QString(), QString(), QString(), QString());
}

void VelSMDataViewWidget::showTable()
{
    m_pTableView->show();
    m_pFindNoDataWidget->hide();
    scrollToFirstCell();
}

void VelSMDataViewWidget::searchDesignations(const QString& strTyped)
{
    // A plain search starts over: the sub-type's remark, its standard order, and the
    // rows whose designation the text matches tolerantly (every row for no text).
    showRemark(m_strRemark);
    VelNormTableModel::KeyPredicate matches;
    const DesignationIndex::Matcher matcher = m_pSearchWidget->designationIndex().matcher(strTyped, m_nLoadedSubID);
    if (!matcher.isEmpty())
        matches = [matcher](QStringView key) { return matcher.levelOfKey(key) != DesignationIndex::Level::None; };
    m_pModel->setDesignationKeyFilter(matches);
    if (m_pModel->rowCount() > 0)
        showTable();
    else
        showNoDataHint(strTyped);
}

void VelSMDataViewWidget::showDesignation(const QString& strDesignation)
{
    showRemark(m_strRemark);
    m_pModel->setRowFilterAndOrder(
        [strDesignation](const QStringList& values) { return values.value(0) == strDesignation; }, -1,
        Qt::AscendingOrder);
    m_pSearchWidget->showText(strDesignation);
    if (m_pModel->rowCount() == 0) {
        showNoDataHint(strDesignation);
        return;
    }
    showTable();
    m_pTableView->setCurrentIndex(m_pModel->index(0, 0));
}

void VelSMDataViewWidget::slotJumpToDesignation(int nXingCaiID, int nSubXingCaiID, QString strDesignation)
{
    m_pendingDesignation = Designation { nXingCaiID, nSubXingCaiID, strDesignation };
    emit sigJumpToCheckXingCaiItemByID(nXingCaiID, nSubXingCaiID);
    // The navigation loads the sub-type, which shows the designation; when it did not
    // (nothing listens, or it keeps the table it shows), the open table may hold it.
    if (m_pendingDesignation.nSubTypeID == nSubXingCaiID && m_nLoadedSubID == nSubXingCaiID)
        showDesignation(strDesignation);
    m_pendingDesignation = Designation();
}

QString VelSMDataViewWidget::elidedList(const QString& strLead, const QStringList& names) const
{
    // As many names as the tip line holds, then "…".
    const QFontMetrics metrics(m_pTipLabel->font());
    const int nWidth = m_pTipLabel->width();
    QString strText = strLead + names.join(QStringLiteral(", "));
    if (metrics.horizontalAdvance(strText) <= nWidth)
        return strText;
    const QString strMore = QStringLiteral(", …");
    QStringList shown = names;
    do {
        shown.removeLast();
        strText = strLead + shown.join(QStringLiteral(", ")) + strMore;
    } while (!shown.isEmpty() && metrics.horizontalAdvance(strText) > nWidth);
    return strText;
}

void VelSMDataViewWidget::applyConditions(const SearchText& text)
{
    // A text that does not read, or names a column the table does not have, leaves the
    // table as it is; the tip line says why.
    if (text.kind() == SearchText::Kind::Malformed) {
        showFault(QStringLiteral("无法识别的条件: %1；写法如 Wx>=800 h<=400").arg(text.malformedPart()));
        return;
    }
    const int nColumns = m_pModel->columnCount();
    QStringList identifiers;
    QStringList labels;
    QVector<bool> numeric(nColumns, false);
    for (int c = 0; c < nColumns; ++c) {
        identifiers.append(m_pModel->record().fieldName(c));
        labels.append(m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    for (int r = 0; r < m_pModel->sourceRowCount(); ++r) {
        const QStringList& values = m_pModel->sourceValues(r);
        for (int c = 1; c < nColumns; ++c) {
            double dValue = 0;
            if (!numeric.at(c) && SearchText::readNumber(values.value(c), &dValue))
                numeric[c] = true;
        }
    }
    const ColumnNames columns(identifiers, labels, numeric);

    struct Check
    {
        int nColumn;
        SearchText::Condition condition;
    };
    QVector<Check> checks;
    for (const SearchText::Condition& condition : text.conditions()) {
        const ColumnNames::Resolution resolution = columns.resolve(condition.strName);
        switch (resolution.status) {
        case ColumnNames::Status::Found:
            checks.append(Check { resolution.nColumn, condition });
            continue;
        case ColumnNames::Status::Ambiguous:
            showFault(
                elidedList(QStringLiteral("列名不明确: %1；可指: ").arg(condition.strName), resolution.candidates));
            return;
        case ColumnNames::Status::NotNumeric:
            showFault(
                elidedList(QStringLiteral("非数值列: %1；可用: ").arg(condition.strName), columns.typeableNames()));
            return;
        case ColumnNames::Status::Unknown:
            showFault(elidedList(QStringLiteral("未知列: %1；可用: ").arg(condition.strName), columns.typeableNames()));
            return;
        }
    }

    const int nMass = columns.massColumn();
    m_pModel->setRowFilterAndOrder(
        [checks](const QStringList& values) {
            for (const Check& check : checks) {
                double dValue = 0;
                if (check.nColumn >= values.size() || !SearchText::readNumber(values.at(check.nColumn), &dValue)
                    || !check.condition.holds(dValue))
                    return false;
            }
            return true;
        },
        nMass, Qt::AscendingOrder);
    showTable();

    const QString strConditions = text.conditionsText();
    const int nMet = m_pModel->rowCount();
    const int nAll = m_pModel->sourceRowCount();
    QString strRemark;
    if (nMet == 0)
        strRemark = QStringLiteral("没有满足 %1 的行（共 %2 行）").arg(strConditions).arg(nAll);
    else if (nMass < 0)
        strRemark = QStringLiteral("满足 %1 的有 %2 行（共 %3 行）").arg(strConditions).arg(nMet).arg(nAll);
    else
        strRemark = QStringLiteral("满足 %1 的有 %2 行（共 %3 行），按%4从轻到重")
                        .arg(strConditions)
                        .arg(nMet)
                        .arg(nAll)
                        .arg(HeaderLabel(labels.at(nMass)).lead());
    showRemark(strRemark);
}

void VelSMDataViewWidget::slotHeaderClicked(int nColumn)
{
    // Ascending, descending, then the standard order again; the designation column
    // keeps the table's own order. The header has moved its indicator to the clicked
    // section already: the model's order decides where it stays.
    if (nColumn <= 0) {
        syncSortIndicator();
        return;
    }
    if (m_pModel->sortColumn() != nColumn)
        m_pModel->sortBy(nColumn, Qt::AscendingOrder);
    else if (m_pModel->sortOrder() == Qt::AscendingOrder)
        m_pModel->sortBy(nColumn, Qt::DescendingOrder);
    else
        m_pModel->restoreStandardOrder();
}

void VelSMDataViewWidget::syncSortIndicator()
{
    // No section -1 shows no indicator.
    const int nColumn = m_pModel->sortColumn();
    m_pTableView->horizontalHeader()->setSortIndicator(nColumn > 0 ? nColumn : -1, m_pModel->sortOrder());
}

void VelSMDataViewWidget::slotExportCsv()
{
    const int nFamily = m_pSearchWidget->designationIndex().familyOfSubType(m_nLoadedSubID);
    const QString strName
        = nFamily < 0 ? QStringLiteral("型钢表") : m_pSearchWidget->designationIndex().family(nFamily).strName;
    const QString strSuggested
        = QDir(m_strExportDir.isEmpty() ? QDir::homePath() : m_strExportDir).filePath(strName + QStringLiteral(".csv"));
    const QString strPath = saveFileChooser() ? saveFileChooser()(this, strSuggested)
                                              : QFileDialog::getSaveFileName(this, QStringLiteral("导出CSV"),
                                                  strSuggested, QStringLiteral("CSV 文件 (*.csv)"));
    if (strPath.isEmpty())
        return;
    const QVector<QStringList> rows = m_pTableView->shownRows();
    const QByteArray bytes = TableText::csv(m_pTableView->headerLabels(), rows);
    // The file appears whole or not at all: a failed write leaves what was there.
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("导出CSV"),
            QStringLiteral("导出失败，无法写入 %1（%2）").arg(QDir::toNativeSeparators(strPath), file.errorString()),
            QMessageBox::NoButton, this);
        box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    m_strExportDir = QFileInfo(strPath).absolutePath();
    m_pTipLabel->setText(
        QStringLiteral("小贴士：已导出 %1 行到 %2").arg(rows.size()).arg(QFileInfo(strPath).fileName()));
}

void VelSMDataViewWidget::showNoDataHint(const QString& strTyped)
{
    m_pTableView->hide();
    m_pFindNoDataWidget->show();
    QTextBrowser* pFirst = m_pFindNoDataWidget->firstTextView();
    QTextBrowser* pSecond = m_pFindNoDataWidget->secondTextView();
    const bool bWeld = m_pDataMgr->getWeldIdByBarId(m_nCurrentXingCaiID) != -1;
    const QString strWeldLink
        = QStringLiteral("<a href='###'>") + unbreakableHtml(m_strRelatedHanJieTitle) + QStringLiteral("</a>吧~");

    // A designation of another table, or the start of one: the way there, then the
    // welded item. A text found only inside designations designates none of them.
    const DesignationIndex& index = m_pSearchWidget->designationIndex();
    const QVector<DesignationIndex::Match> found = index.find(strTyped, 1, m_nLoadedSubID);
    m_foundElsewhere = Designation();
    if (!found.isEmpty() && found.first().level != DesignationIndex::Level::Contains) {
        const DesignationIndex::Family& family = index.family(found.first().nFamily);
        m_foundElsewhere
            = Designation { family.nSectionId, family.nSubTypeId, family.designations.at(found.first().nRow) };
        QString strText
            = QStringLiteral("<a href='%1'>在%2中找到%3</a>")
                  .arg(kFoundLink, family.strName.toHtmlEscaped(), unbreakableHtml(m_foundElsewhere.strName));
        if (bWeld)
            strText += QStringLiteral("<br>或试试") + strWeldLink;
        pSecond->setText(strText);
        pSecond->show();
        pFirst->hide();
        return;
    }

    if (!bWeld) {
        pFirst->show();
        pSecond->hide();
    } else {
        pSecond->show();
        pSecond->setText(QStringLiteral("啊哦~您的数据可能不是国家规范的型材，试试") + strWeldLink);
        pFirst->hide();
    }
}

void VelSMDataViewWidget::slotAnchorClicked(const QUrl& url)
{
    if (url.toString() == kFoundLink && m_foundElsewhere.nSubTypeID >= 0)
        slotJumpToDesignation(m_foundElsewhere.nXingCaiID, m_foundElsewhere.nSubTypeID, m_foundElsewhere.strName);
    else
        slotGetUrl();
}

void VelSMDataViewWidget::slotGetUrl()
{
    emit sigJumpToCheckHanjieItemByID(m_pDataMgr->getWeldIdByBarId(m_nCurrentXingCaiID));
}

void VelSMDataViewWidget::slotDoubleClickedToCopy()
{
    m_pTableView->copyCurrentCell();
    m_pTipLabel->setText(copiedTip());
}

void VelSMDataViewWidget::slotCtrlCToTip()
{
    m_pTipLabel->setText(copiedTip());
}

void VelSMDataViewWidget::slotChangeBackTip()
{
    m_pTipLabel->setText(copyTip());
}

void VelSMDataViewWidget::slotCurrentXingCaiID(int CurrentXingCaiID)
{
    m_nCurrentXingCaiID = CurrentXingCaiID;
}

void VelSMDataViewWidget::slotRelatedHanJieTitle(QString strRelatedHanJieTitle)
{
    m_strRelatedHanJieTitle = strRelatedHanJieTitle;
}
