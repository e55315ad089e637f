/*
 * Matches typed text against the names of profile sub-types and turns the choice into a signal.
 * The constructor reads the names once; each text change then rebuilds the matches and marks the
 * hit in them with font tags. A clicked row, or Enter with a row selected, goes through
 * onItemClicked, which strips those tags and looks up the ids to jump to. Enter or the button
 * without a selected row sends the plain text out instead. The tags put in and the tags stripped
 * must therefore stay the same.
 */
#include "VelSMDataViewWidgetSearch.h"

#include "VelSMCustomButton.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMLineEdit.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

const QString kHighlightEnd = QStringLiteral("</font>");

// Only the hint is grey; what the user typed shows in the normal text colour.
QString boxStyleSheet(bool bShowsHint)
{
    return bShowsHint ? QStringLiteral("color: #999999; border: 1px solid #8DBBDD;")
                      : QStringLiteral("border: 1px solid #8DBBDD;");
}

} // namespace

VelSMDataViewWidgetSearch::VelSMDataViewWidgetSearch(QWidget* parent, VelSMDataMgr* pDataMgr)
    : QWidget(parent)
    , m_pDataMgr(pDataMgr)
    , m_pLineEdit(new VelSMLineEdit(this))
    , m_pSearchButton(new VelSMCustomButton(this))
    , m_pResultWidget(new VelSMDataViewSearchResultWidget(parent))
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pLineEdit);
    pLayout->addWidget(m_pSearchButton);

    m_pLineEdit->setFixedSize(421, 28);
    m_pLineEdit->setStyleSheet(boxStyleSheet(true));
    // The hint is real text in the edit, set before textChanged is connected so that it starts no
    // search; the grey style above agrees with m_bShowsHint starting as true.
    m_pLineEdit->setText(VelSMLineEdit::searchHint());
    m_pLineEdit->setFont(QFont(QStringLiteral("微软雅黑"), 9));

    m_pSearchButton->setImage(QStringLiteral(":/Image/Image/搜索.png"), 3);
    m_pSearchButton->setFixedSize(37, 28);

    m_pResultWidget->setFixedWidth(421);
    // Directly under the search row, which the table view places 9 pixels from its top.
    m_pResultWidget->move(0, m_pLineEdit->height() + 9);
    m_pResultWidget->hide();

    loadVocabulary();

    connect(m_pLineEdit, &VelSMLineEdit::sigFocusOut, this, &VelSMDataViewWidgetSearch::onEditFocusOut);
    connect(m_pSearchButton, &VelSMCustomButton::clicked, this, &VelSMDataViewWidgetSearch::slotSetSearchItem);
    connect(m_pLineEdit, &VelSMLineEdit::returnPressed, this, &VelSMDataViewWidgetSearch::slotSetSearchItem);
    connect(m_pLineEdit, &VelSMLineEdit::textChanged, this, &VelSMDataViewWidgetSearch::onSearchResultItemMenuShow);
    connect(m_pLineEdit, &VelSMLineEdit::textChanged, this, &VelSMDataViewWidgetSearch::onTextChanged);
    connect(m_pResultWidget, &VelSMDataViewSearchResultWidget::sigItemClicked, this,
        &VelSMDataViewWidgetSearch::onItemClicked);
    connect(m_pLineEdit, &VelSMLineEdit::sigDirectionKeyPressed, m_pResultWidget,
        &VelSMDataViewSearchResultWidget::slotDirectionKeyPressed);
}

// Runs once, so later changes to the catalogue do not reach the list. The map goes from category
// id to sub-type names, and onItemClicked searches it backwards by name.
void VelSMDataViewWidgetSearch::loadVocabulary()
{
    QList<SectionInfo> categories;
    m_pDataMgr->getXingCaiList(categories);
    for (const SectionInfo& category : qAsConst(categories)) {
        QList<SubTypeInfo> subTypes;
        m_pDataMgr->getSubXingCaiList(category.id, subTypes);
        for (const SubTypeInfo& subType : qAsConst(subTypes)) {
            m_vocabulary.append(subType);
            m_nameToCategory.insert(category.id, subType.name);
        }
    }
}

void VelSMDataViewWidgetSearch::onSearchResultItemMenuShow()
{
    // Drops the old selection first, so that Enter after further typing cannot pick a row chosen
    // for the earlier text.
    m_pResultWidget->setCurrentRow(-1);
    m_pResultWidget->hide();
    m_matches.clear();
    const QString strText = m_pLineEdit->text();
    if (strText.isEmpty())
        return;
    for (const SubTypeInfo& subType : qAsConst(m_vocabulary)) {
        if (subType.name.contains(strText, Qt::CaseInsensitive))
            m_matches.append(subType.name);
    }
    if (m_matches.isEmpty())
        return;
    m_strHighlightPrefix = QStringLiteral("<font color=green>");
    for (QString& strMatch : m_matches) {
        const int p = strMatch.indexOf(strText, 0, Qt::CaseInsensitive);
        // The end tag goes in first, because inserting the start tag would shift its position.
        // Typing "w1" for "HW100" gives p = 1: the end tag goes in at 3, the start tag at 1, and
        // "W1" is enclosed in its original case. Only the first hit in a name is marked.
        strMatch.insert(p + strText.length(), kHighlightEnd);
        strMatch.insert(p, m_strHighlightPrefix);
    }
    m_pResultWidget->setResultItems(m_matches);
    m_pResultWidget->setFixedWidth(width());
    m_pResultWidget->raise();
    m_pResultWidget->show();
}

void VelSMDataViewWidgetSearch::slotSetSearchItem()
{
    m_pResultWidget->hide();
    if (m_pResultWidget->isCurrentRowValid()) {
        const QString strItemText = m_pResultWidget->currentRowText();
        // Emitted on the list's behalf so that Enter takes the same path as a click. The text is
        // copied beforehand because onItemClicked sets the edit's text, which resets the row and
        // rebuilds the list.
        emit m_pResultWidget->sigItemClicked(strItemText);
        m_pResultWidget->setCurrentRow(-1);
        return;
    }
    QString strText = m_pLineEdit->text();
    // An untouched box holds the hint, which must count as an empty search.
    if (strText == VelSMLineEdit::searchHint())
        strText.clear();
    emit sigSearchDataItem(strText);
}

void VelSMDataViewWidgetSearch::onItemClicked(QString strItemText)
{
    QString strName = strItemText;
    if (!m_strHighlightPrefix.isEmpty())
        strName.remove(m_strHighlightPrefix, Qt::CaseSensitive);
    strName.remove(kHighlightEnd, Qt::CaseSensitive);
    m_pLineEdit->setText(strName);

    // A name missing from the map gives category 0, and the sub-type id stays -1 unless a name
    // matches exactly; the signal is sent in either case.
    const int nXingCaiID = m_nameToCategory.key(strName, 0);
    QList<SubTypeInfo> subTypes;
    m_pDataMgr->getSubXingCaiList(nXingCaiID, subTypes);
    int nSubXingCaiID = -1;
    for (const SubTypeInfo& subType : qAsConst(subTypes)) {
        if (subType.name == strName)
            nSubXingCaiID = subType.id;
    }
    emit sigJumpToCheckXingCaiItemByID(nXingCaiID, nSubXingCaiID);
}

void VelSMDataViewWidgetSearch::onTextChanged()
{
    const bool bShowsHint = m_pLineEdit->text() == VelSMLineEdit::searchHint();
    // The style sheet is set again only when the text changes to or from the hint, not on every
    // keystroke.
    if (bShowsHint == m_bShowsHint)
        return;
    m_bShowsHint = bShowsHint;
    m_pLineEdit->setStyleSheet(boxStyleSheet(bShowsHint));
}

void VelSMDataViewWidgetSearch::onEditFocusOut()
{
    m_pResultWidget->hide();
}

void VelSMDataViewWidgetSearch::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(QColor(QStringLiteral("#8FC8E4")), 1));
    // Fills the rightmost 29 pixel columns, one line each: at a width of 500, x runs from 471 to
    // 499. The child widgets paint over this strip.
    for (int x = width() - 29; x <= width() - 1; ++x)
        painter.drawLine(x, 0, x, height() - 1);
}
