#include "VelSMDataViewWidget.h"

#include "DesignationText.h"
#include "LumUserDataLogUtils.h"
#include "VelNormTableModel.h"
#include "VelSMDataViewFindNoDataWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMLineEdit.h"
#include "VelTableView.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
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
    m_pTableView->setStyleSheet(QStringLiteral("QTableCornerButton::section {border: 1px #C4C7C7;}")
        + QStringLiteral("QTableView{alternate-background-color:#eaeef8;selection-background-color:#c4d7ff;"
                         "selection-color:black;}"));
    m_pTableView->setModel(m_pModel);

    m_pFindNoDataWidget->hide();

    connect(
        m_pSearchWidget, &VelSMDataViewWidgetSearch::sigSearchDataItem, this, &VelSMDataViewWidget::slotSetSearchItem);
    connect(m_pTableView, &VelTableView::doubleClicked, this, &VelSMDataViewWidget::slotDoubleClickedToCopy);
    connect(m_pTableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &VelSMDataViewWidget::slotChangeBackTip);
    connect(m_pTableView, &VelTableView::sigCopyKeyPressed, this, &VelSMDataViewWidget::slotCtrlCToTip);
    connect(
        m_pFindNoDataWidget->secondTextView(), &QTextBrowser::anchorClicked, this, &VelSMDataViewWidget::slotGetUrl);
    connect(m_pSearchWidget, &VelSMDataViewWidgetSearch::sigJumpToCheckXingCaiItemByID, this,
        &VelSMDataViewWidget::sigJumpToCheckXingCaiItemByID);
}

VelSMDataViewWidget::~VelSMDataViewWidget() = default;

void VelSMDataViewWidget::loadDisplayData(int nSubID)
{
    m_pTableView->show();
    m_pFindNoDataWidget->hide();
    m_pSearchWidget->lineEdit()->setText(VelSMLineEdit::searchHint());

    QString strRemark;
    m_pDataMgr->getNormTableData(nSubID, m_pModel, strRemark);
    m_pRemarkLabel->setText(strRemark);
    // A new query shows every row; without a library the model keeps its table,
    // and then its rows show again all the same.
    m_pModel->clearConditions();
    m_pTableView->fitColumnsToContents();
    m_pTableView->layoutNow();
    scrollToFirstCell();
    // Nothing has been copied from this table yet.
    m_pTipLabel->setText(copyTip());
}

void VelSMDataViewWidget::scrollToFirstCell()
{
    // The table keeps its scroll position across a new model or a new filter, which
    // would hide the first rows shown and the searched first column.
    m_pTableView->scrollToTop();
    m_pTableView->horizontalScrollBar()->setValue(0);
}

void VelSMDataViewWidget::slotSetSearchItem(QString strDiameter)
{
    const QString strSearch = DesignationText::searchForm(strDiameter);
    m_pModel->setDesignationFilter(strSearch);

    if (m_pModel->rowCount() > 0) {
        m_pTableView->show();
        m_pFindNoDataWidget->hide();
        scrollToFirstCell();
    } else {
        showNoDataHint();
    }

    LumUserDataLogUtils::logManualOperation(
        QStringLiteral("Tessakit/数据搜索"), strSearch, QString(), QString(), QString(), QString());
}

void VelSMDataViewWidget::showNoDataHint()
{
    m_pTableView->hide();
    m_pFindNoDataWidget->show();
    QTextBrowser* pFirst = m_pFindNoDataWidget->firstTextView();
    QTextBrowser* pSecond = m_pFindNoDataWidget->secondTextView();
    if (m_pDataMgr->getWeldIdByBarId(m_nCurrentXingCaiID) == -1) {
        pFirst->show();
        pSecond->hide();
    } else {
        pSecond->show();
        pSecond->setText(QStringLiteral("啊哦~您的数据可能不是国家规范的型材，试试<a href='###'>")
            + unbreakableHtml(m_strRelatedHanJieTitle) + QStringLiteral("</a>吧~"));
        pFirst->hide();
    }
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
