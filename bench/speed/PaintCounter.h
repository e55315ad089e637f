#pragma once

#include <QObject>

class QWidget;

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
    Q_OBJECT
public:
    explicit PaintCounter(QWidget* pWidget);

    int count() const { return m_nCount; }
    void reset() { m_nCount = 0; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    int m_nCount = 0;
};
