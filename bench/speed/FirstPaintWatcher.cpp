#include "FirstPaintWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

// The widget shown in pWindow, when it is a top-level widget of its own (not
// a child window of another widget, such as a pull tab or a pop-up).
QWidget* mainWidgetOf(const QWindow* pWindow)
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* pWidget : widgets) {
        if (pWidget->windowHandle() == pWindow)
            return pWidget->parentWidget() ? nullptr : pWidget;
    }
    return nullptr;
}

long long nowNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void reportAndExit(long long nApplicationNanoseconds, const QWidget* pWidget)
{
    const long long nPaintedNanoseconds = nowNanoseconds();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    if (FILE* pFile = std::fopen(std::getenv("TESSALY_BENCH_PAINT_REPORT"), "w")) {
        std::fprintf(pFile, "%lld %lld %ld %s\n", nApplicationNanoseconds, nPaintedNanoseconds, usage.ru_maxrss,
            pWidget->metaObject()->className());
        std::fclose(pFile);
    }
    // The measurement ends here; tearing the program down is no part of it.
    std::_Exit(0);
}

} // namespace

FirstPaintWatcher::FirstPaintWatcher(QObject* parent)
    : QObject(parent)
    , m_nApplicationNanoseconds(nowNanoseconds())
{
}

bool FirstPaintWatcher::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_bDelivering || pEvent->type() != QEvent::Expose || !pWatched->isWindowType())
        return false;
    auto* pWindow = static_cast<QWindow*>(pWatched);
    QWidget* pWidget = mainWidgetOf(pWindow);
    if (!pWidget || !pWindow->isExposed())
        return false;
    // The widget window paints and flushes while it handles the expose; deliver
    // it here so the time is taken once that is done.
    m_bDelivering = true;
    pWatched->event(pEvent);
    reportAndExit(m_nApplicationNanoseconds, pWidget);
    return true;
}
