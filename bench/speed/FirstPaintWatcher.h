#pragma once

#include <QObject>

// The application-wide event filter of FirstPaintPlugin.
class FirstPaintWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaintWatcher(QObject* parent = nullptr);

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // When the application object was being made, the moment the plugin came in.
    long long m_nApplicationNanoseconds = 0;
    bool m_bDelivering = false;
};
