#include "BenchRounds.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

void BenchRounds::alternate(int nRound, const std::function<void()>& floor, const std::function<void()>& subject)
{
    if (nRound % 2 == 0) {
        floor();
        subject();
    } else {
        subject();
        floor();
    }
}

double BenchRounds::micros(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return double(timer.nsecsElapsed()) / 1000.0;
}

double BenchRounds::median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t nMiddle = samples.size() / 2;
    return samples.size() % 2 ? samples[nMiddle] : (samples[nMiddle - 1] + samples[nMiddle]) / 2;
}

void BenchRounds::untilSettled(const std::function<void()>& call, double* pCall, double* pSettled)
{
    QElapsedTimer timer;
    timer.start();
    call();
    *pCall = double(timer.nsecsElapsed()) / 1000.0;
    settle();
    *pSettled = double(timer.nsecsElapsed()) / 1000.0;
}

void BenchRounds::settle()
{
    QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance();
    QCoreApplication::sendPostedEvents();
    // Bounded, in case something keeps posting to itself.
    for (int i = 0; i < 10000 && pDispatcher->processEvents(QEventLoop::AllEvents); ++i) { }
    // The program's event loop deletes what was handed to deleteLater; these
    // nested calls never do, and what piles up would slow later rounds.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
