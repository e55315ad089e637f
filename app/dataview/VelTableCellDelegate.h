#pragma once

#include <QCache>
#include <QStyledItemDelegate>

class QTextLayout;

// Paints a table cell exactly as QStyledItemDelegate does under the style, but lays
// out its text once instead of once for every rectangle and elision the style
// asks about, and keeps the laid-out text of recently painted cells.
//
// The style still paints the cell's background, its alternate and selection
// colours; the delegate then draws the text as the style would: the same font,
// pen, alignment, margins and elision. A cell with a check box, an icon, several
// lines, wrapping or the focus frame is painted by the style alone.
class VelTableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VelTableCellDelegate(QObject* parent = nullptr);
    ~VelTableCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct LaidOutText;
    const LaidOutText* laidOutText(const QStyleOptionViewItem& option, const QRect& textRect) const;

    mutable QCache<QString, LaidOutText> m_cache;
};
