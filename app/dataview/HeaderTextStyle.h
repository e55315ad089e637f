#pragma once

#include <QCache>
#include <QFont>
#include <QProxyStyle>

class QTextLayout;

// The application's style for the table's headers, but their labels drawn from
// texts laid out once: the style lays out and shapes every label again on every
// paint. A label of one line is drawn as QPainter::drawText draws it, to the
// pixel; any other text the style draws as it does.
class HeaderTextStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Null when the application's style cannot be made again by its name (the
    // headers then keep the application's style).
    static HeaderTextStyle* create(QObject* pParent);
    ~HeaderTextStyle() override;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
        const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    explicit HeaderTextStyle(QStyle* pBase);
    const QTextLayout* laidOut(const QPainter* painter, const QString& strText) const;

    mutable QCache<QString, QTextLayout> m_layouts;
    mutable QFont m_keyedFont;
    mutable QString m_strFontKey;
};
