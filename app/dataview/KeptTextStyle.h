#pragma once

#include <QCache>
#include <QFont>
#include <QProxyStyle>

class QTextLayout;

// The application's style, but the texts it draws as items (header labels, a
// label's text) drawn from layouts kept across paints: the style lays out and
// shapes every text again on every paint. A text of one line is drawn as
// QPainter::drawText draws it, to the pixel; any other text the style draws as
// it does. For the table's headers and the lines below the table, which paint
// the same few texts at every load.
class KeptTextStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Null when the application's style cannot be made again by its name (the
    // widgets then keep the application's style).
    static KeptTextStyle* create(QObject* pParent);
    ~KeptTextStyle() override;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    explicit KeptTextStyle(QStyle* pBase);
    const QTextLayout* laidOut(const QPainter* painter, const QString& strText) const;

    mutable QCache<QString, QTextLayout> m_layouts;
    mutable QFont m_keyedFont;
    mutable QString m_strFontKey;
};
