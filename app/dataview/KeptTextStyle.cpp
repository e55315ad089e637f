#include "KeptTextStyle.h"

#include "ProxyStyleCopy.h"

#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace {

// Texts kept laid out: every header and remark of every table many times over.
const int kCachedLabels = 1000;

// Texts QPainter::drawText treats specially (line breaks, tabs, mnemonics, length
// variants, trailing blanks) and fonts it decorates: the style draws those itself.
// Expanding tabs matters only to a text with tabs.
bool drawnAsOneRun(const QString& strText, const QFont& font, int nFlags)
{
    const int nSpecialFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextShowMnemonic | Qt::TextHideMnemonic
        | Qt::TextJustificationForced | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextForceRightToLeft
        | Qt::AlignJustify | Qt::AlignRight | Qt::AlignBottom;
    if ((nFlags & nSpecialFlags) || strText.isEmpty() || strText.back().isSpace() || font.underline() || font.overline()
        || font.strikeOut())
        return false;
    for (const QChar c : strText) {
        const ushort nCode = c.unicode();
        if (nCode < 0x20 || nCode == '&' || nCode == 0x9c || nCode == QChar::LineSeparator
            || nCode == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

} // namespace

KeptTextStyle* KeptTextStyle::create(QObject* pParent)
{
    return proxyOverStyleCopy<KeptTextStyle>(pParent, [](QStyle* pBase) { return new KeptTextStyle(pBase); });
}

KeptTextStyle::KeptTextStyle(QStyle* pBase)
    : QProxyStyle(pBase)
    , m_layouts(kCachedLabels)
    , m_strFontKey(m_keyedFont.key())
{
}

KeptTextStyle::~KeptTextStyle() = default;

void KeptTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
    const QString& text, QPalette::ColorRole textRole) const
{
    if (!enabled || !drawnAsOneRun(text, painter->font(), flags) || painter->layoutDirection() != Qt::LeftToRight) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    const QTextLayout* pLayout = laidOut(painter, text);
    const QTextLine line = pLayout->lineAt(0);
    // Placed as drawText places a single line: centred on the fractional height
    // and advance, clipped to the rectangle when it does not fit.
    const QRectF bounds(rect);
    const qreal dHeight = line.height();
    const qreal dTop = (flags & Qt::AlignVCenter) ? (bounds.height() - dHeight) / 2 : 0;
    const qreal dWidth = line.naturalTextWidth();
    const qreal dLeft = (flags & Qt::AlignHCenter) ? (bounds.width() - dWidth) / 2 : 0;
    const bool bClip = !bounds.contains(QRectF(bounds.x() + dLeft, bounds.y() + dTop, dWidth, dHeight));
    const QPen savedPen = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), savedPen.widthF()));
    if (bClip) {
        painter->save();
        painter->setClipRect(bounds, Qt::IntersectClip);
    }
    const qreal dLineLeft = (flags & Qt::AlignHCenter) ? (bounds.width() - line.horizontalAdvance()) / 2 : 0;
    line.draw(painter, QPointF(bounds.x() + dLineLeft, bounds.y() + dTop));
    if (bClip)
        painter->restore();
    painter->setPen(savedPen);
}

const QTextLayout* KeptTextStyle::laidOut(const QPainter* painter, const QString& strText) const
{
    // The font's key is built field by field: again only for another font.
    if (!(painter->font() == m_keyedFont)) {
        m_keyedFont = painter->font();
        m_strFontKey = m_keyedFont.key();
    }
    const QString strKey = m_strFontKey + QLatin1Char('\n') + QString::number(painter->device()->logicalDpiY())
        + QLatin1Char('\n') + strText;
    if (const QTextLayout* pKept = m_layouts.object(strKey))
        return pKept;
    auto pLayout = std::make_unique<QTextLayout>(strText, painter->font(), painter->device());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    pLayout->setTextOption(option);
    // Kept with its glyphs, not shaped again on every draw.
    pLayout->setCacheEnabled(true);
    pLayout->beginLayout();
    QTextLine line = pLayout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    pLayout->endLayout();
    const QTextLayout* pResult = pLayout.get();
    m_layouts.insert(strKey, pLayout.release());
    return pResult;
}
