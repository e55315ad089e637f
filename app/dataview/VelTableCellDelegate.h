#pragma once

#include <QCache>
#include <QFont>
#include <QStyledItemDelegate>

class QTextLayout;

// Paints a table cell exactly as QStyledItemDelegate does under the style, but lays
// out its text once instead of once for every rectangle and elision the style
// asks about, and keeps the laid-out text of recently painted cells.
//
// The style still paints the cell's background where it has one (selected, under
// the mouse or with a brush of its own; the view paints the alternate rows' colour);
// the delegate then draws the text as the style would: the same font,
// pen, alignment, margins and elision. A cell with a check box, an icon, several
// lines, wrapping or the focus frame is painted by the style alone.
class VelTableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit VelTableCellDelegate(QObject* parent = nullptr);
    ~VelTableCellDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // What a laid-out text depends on.
    struct CellKey
    {
        QString strText;
        QString strFontKey;
        int nFeatures = 0;
        int nWidth = 0;
        int nHeight = 0;
        int nAlignment = 0;
        int nElideMode = 0;
        bool operator==(const CellKey& other) const;
    };

private:
    struct LaidOutText;
    const LaidOutText* laidOutText(const QStyleOptionViewItem& option, const QRect& textRect) const;

    mutable QCache<CellKey, LaidOutText> m_cache;
    mutable QFont m_keyedFont;
    mutable QString m_strFontKey;
};

uint qHash(const VelTableCellDelegate::CellKey& key, uint nSeed = 0);
