#include "VelSMDataViewWidgetSearch.h"

#include "SearchText.h"
#include "VelSMCustomButton.h"
#include "VelSMDataViewSearchResultWidget.h"
#include "VelSMLineEdit.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

const QString kHighlightEnd = QStringLiteral("</font>");
const int kMaxEntries = 10;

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

const DesignationIndex& VelSMDataViewWidgetSearch::designationIndex()
{
    if (!m_bDesignationsLoaded)
        loadDesignations();
    return m_designations;
}

void VelSMDataViewWidgetSearch::loadDesignations()
{
    m_bDesignationsLoaded = true;
    // Families in the order of the vocabulary, which is the order the navigation shows.
    QList<DesignationSet> sets;
    m_pDataMgr->getDesignationList(sets);
    for (const SubTypeInfo& subType : qAsConst(m_vocabulary)) {
        for (const DesignationSet& set : qAsConst(sets)) {
            if (set.subTypeId != subType.id)
                continue;
            DesignationIndex::Family family;
            family.nSectionId = set.sectionId;
            family.nSubTypeId = set.subTypeId;
            family.strName = subType.name;
            family.marksBefore = set.marksBefore;
            family.marksAfter = set.marksAfter;
            family.designations = set.designations;
            m_designations.addFamily(family);
            break;
        }
    }
}

void VelSMDataViewWidgetSearch::showText(const QString& strText)
{
    m_bQuiet = true;
    m_pLineEdit->setText(strText);
    m_bQuiet = false;
}

QString VelSMDataViewWidgetSearch::designationEntry(const DesignationIndex::Match& match, const QString& strTyped)
{
    const DesignationIndex::Family& family = m_designations.family(match.nFamily);
    const QString& strDesignation = family.designations.at(match.nRow);
    const QString& strKey = m_designations.key(match.nFamily, match.nRow);
    int nStart = -1;
    int nLength = 0;
    const DesignationIndex::Matcher matcher(strTyped, family.marksBefore, family.marksAfter);
    QString strEntry;
    // The key has one character for each of the designation's unless it held blanks or
    // letters that fold to two; then the entry shows it untagged.
    if (strKey.size() == strDesignation.size()
        && matcher.span(strKey, m_designations.ownPrefix(match.nFamily, match.nRow), &nStart, &nLength))
        strEntry = strDesignation.left(nStart).toHtmlEscaped() + QStringLiteral("<font color=green>")
            + strDesignation.mid(nStart, nLength).toHtmlEscaped() + kHighlightEnd
            + strDesignation.mid(nStart + nLength).toHtmlEscaped();
    else
        strEntry = strDesignation.toHtmlEscaped();
    return strEntry + QStringLiteral(" · ") + family.strName.toHtmlEscaped();
}

void VelSMDataViewWidgetSearch::onSearchResultItemMenuShow()
{
    m_pResultWidget->setCurrentRow(-1);
    m_pResultWidget->hide();
    m_matches.clear();
    m_designationMatches.clear();
    m_nNameMatches = 0;
    const QString strText = m_pLineEdit->text();
    if (strText.isEmpty() || m_bQuiet)
        return;
    for (const SubTypeInfo& subType : qAsConst(m_vocabulary)) {
        if (subType.name.contains(strText, Qt::CaseInsensitive))
            m_matches.append(subType.name);
    }
    m_nNameMatches = m_matches.size();
    // Designations fill what the names leave of the list's rows; conditions name none.
    if (m_nNameMatches < kMaxEntries && strText != VelSMLineEdit::searchHint()
        && SearchText(strText).kind() == SearchText::Kind::Designation)
        m_designationMatches = designationIndex().find(strText, kMaxEntries - m_nNameMatches);
    if (m_matches.isEmpty() && m_designationMatches.isEmpty())
        return;
    m_strHighlightPrefix = QStringLiteral("<font color=green>");
    for (QString& strMatch : m_matches) {
        const int p = strMatch.indexOf(strText, 0, Qt::CaseInsensitive);
        strMatch.insert(p + strText.length(), kHighlightEnd);
        strMatch.insert(p, m_strHighlightPrefix);
    }
    for (const DesignationIndex::Match& match : qAsConst(m_designationMatches))
        m_matches.append(designationEntry(match, strText));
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
        emit m_pResultWidget->sigItemClicked(strItemText);
        m_pResultWidget->setCurrentRow(-1);
        return;
    }
    QString strText = m_pLineEdit->text();
    if (strText == VelSMLineEdit::searchHint())
        strText.clear();
    emit sigSearchDataItem(strText);
}

void VelSMDataViewWidgetSearch::onItemClicked(QString strItemText)
{
    const int nDesignation = m_matches.indexOf(strItemText) - m_nNameMatches;
    if (nDesignation >= 0 && nDesignation < m_designationMatches.size()) {
        const DesignationIndex::Match match = m_designationMatches.at(nDesignation);
        const DesignationIndex::Family& family = m_designations.family(match.nFamily);
        const QString strDesignation = family.designations.at(match.nRow);
        showText(strDesignation);
        emit sigJumpToDesignation(family.nSectionId, family.nSubTypeId, strDesignation);
        return;
    }
    QString strName = strItemText;
    if (!m_strHighlightPrefix.isEmpty())
        strName.remove(m_strHighlightPrefix, Qt::CaseSensitive);
    strName.remove(kHighlightEnd, Qt::CaseSensitive);
    m_pLineEdit->setText(strName);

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
    for (int x = width() - 29; x <= width() - 1; ++x)
        painter.drawLine(x, 0, x, height() - 1);
}
