#pragma once

#include <functional>
#include <vector>

// Timing helpers shared by every part of the benchmark.
namespace BenchRounds {

// Runs the floor and the subject of one round, the floor first in even rounds
// and the subject first in odd ones, so that neither always finds the caches
// the other warmed.
void alternate(int nRound, const std::function<void()>& floor, const std::function<void()>& subject);

// Microseconds that run takes.
double micros(const std::function<void()>& run);

// The median of the samples (0 for none).
double median(std::vector<double> samples);

// Handles every event that is due (posted events, due timers, the layouts and
// paints they cause) until the event loop is idle.
void settle();

// Microseconds call takes, in *pCall, and until the window has laid out and
// painted what it changed (settle), in *pSettled.
void untilSettled(const std::function<void()>& call, double* pCall, double* pSettled);

} // namespace BenchRounds
