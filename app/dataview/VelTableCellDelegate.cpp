#include "VelTableCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <memory>

namespace {

// Cells laid out and kept: a screenful of the widest table many times over.
const int kCachedCells = 4000;

// Lays out the text as the style's item views do: every line the whole width of
// the text rectangle, one below the other.
void layOutLines(QTextLayout& layout, int nLineWidth)
{
    qreal dHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nLineWidth);
        line.setPosition(QPointF(0, dHeight));
        dHeight += line.height();
    }
    layout.endLayout();
}

} // namespace

bool VelTableCellDelegate::CellKey::operator==(const CellKey& other) const
{
    return strText == other.strText && nWidth == other.nWidth && nHeight == other.nHeight
        && nFeatures == other.nFeatures && nAlignment == other.nAlignment && nElideMode == other.nElideMode
        && strFontKey == other.strFontKey;
}

uint qHash(const VelTableCellDelegate::CellKey& key, uint nSeed)
{
    return qHash(key.strText, nSeed) ^ uint(key.nWidth * 31 + key.nHeight) ^ uint(key.nAlignment << 8);
}

struct VelTableCellDelegate::LaidOutText
{
    QFont font;
    std::unique_ptr<QTextLayout> layout;
    // Where the layout is drawn below the top of the text rectangle.
    qreal dTop = 0;
};

VelTableCellDelegate::VelTableCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_cache(kCachedCells)
    , m_strFontKey(m_keyedFont.key())
{
}

VelTableCellDelegate::~VelTableCellDelegate() = default;

void VelTableCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* pWidget = opt.widget;
    const QStyleOptionViewItem::ViewItemFeatures otherFeatures
        = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    // The style places the text beside other parts of the cell, frames the focus
    // over it, or shows several lines: it paints such cells itself.
    if (!pWidget || opt.text.isEmpty() || (opt.features & otherFeatures) || !opt.showDecorationSelected
        || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) || opt.direction != Qt::LeftToRight
        || opt.text.contains(QChar::LineSeparator) || opt.rect.height() <= 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle* pStyle = pWidget->style();

    // The background as the style paints it, without the text.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    pStyle->drawControl(QStyle::CE_ItemViewItem, &bare, painter, pWidget);

    const int nMargin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
    const QRect textRect
        = pStyle->subElementRect(QStyle::SE_ItemViewItemText, &bare, pWidget).adjusted(nMargin, 0, -nMargin, 0);
    const LaidOutText* pText = laidOutText(opt, textRect);
    if (!pText) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setPen(
        opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    pText->layout->draw(painter, QPointF(textRect.x(), textRect.y() + pText->dTop));
    painter->restore();
}

const VelTableCellDelegate::LaidOutText* VelTableCellDelegate::laidOutText(
    const QStyleOptionViewItem& option, const QRect& textRect) const
{
    // The font's key is a string built field by field: it is built again only for
    // another font, which a table's cells seldom have.
    if (!(option.font == m_keyedFont)) {
        m_keyedFont = option.font;
        m_strFontKey = option.font.key();
    }
    const CellKey key { option.text, m_strFontKey, int(option.features), textRect.width(), textRect.height(),
        int(option.displayAlignment), int(option.textElideMode) };
    if (const LaidOutText* pKept = m_cache.object(key))
        return pKept;

    QTextOption textOption;
    const bool bWrap = option.features.testFlag(QStyleOptionViewItem::WrapText);
    textOption.setWrapMode(bWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));

    auto pText = std::make_unique<LaidOutText>();
    pText->font = option.font;
    pText->layout = std::make_unique<QTextLayout>(option.text, option.font);
    QTextLayout* pLayout = pText->layout.get();
    // Kept laid out with its glyphs: a layout without them shapes its text again
    // on every draw.
    pLayout->setCacheEnabled(true);
    pLayout->setTextOption(textOption);
    layOutLines(*pLayout, textRect.width());
    // A text wrapped into lines is elided and placed line by line.
    if (pLayout->lineCount() != 1)
        return nullptr;
    // The layout's height sets its place in the rectangle; an elided text keeps it.
    const QRect layoutRect = QStyle::alignedRect(
        Qt::LayoutDirectionAuto, option.displayAlignment, pLayout->boundingRect().size().toSize(), textRect);
    pText->dTop = layoutRect.top() - textRect.top();
    if (pLayout->lineAt(0).naturalTextWidth() > textRect.width()) {
        const QString strElided
            = QFontMetrics(option.font).elidedText(option.text, option.textElideMode, textRect.width());
        pText->layout = std::make_unique<QTextLayout>(strElided, option.font);
        pText->layout->setCacheEnabled(true);
        pText->layout->setTextOption(textOption);
        layOutLines(*pText->layout, textRect.width());
    }
    const LaidOutText* pResult = pText.get();
    m_cache.insert(key, pText.release());
    return pResult;
}
