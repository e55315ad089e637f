#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <memory>

// One worker thread that hands usage events, in the order they were posted, to
// the trace library's upload function, so that no click waits for the trace
// cache. The owner stops it at exit: what is queued then is still written,
// within a bounded time.
class LumTraceQueue
{
public:
    // The seven texts of one upload call, in the library's argument order.
    using Record = std::array<QString, 7>;
    using UploadFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*);

    explicit LumTraceQueue(UploadFn pUpload);
    // Stops with stop()'s default bounds.
    ~LumTraceQueue();

    LumTraceQueue(const LumTraceQueue&) = delete;
    LumTraceQueue& operator=(const LumTraceQueue&) = delete;

    // Queues one record; records posted after stop() are dropped.
    void post(Record record);

    // Waits until every record posted so far has been handed over, at most
    // timeout. True when the queue ran empty in time.
    bool waitForWritten(std::chrono::milliseconds timeout);

    // Writes what is queued for at most drainTimeout, drops the rest, and ends
    // the worker once its current call returns (the library bounds its own
    // waits; a call that outlasts callTimeout is left to finish on its own).
    void stop(std::chrono::milliseconds drainTimeout = std::chrono::milliseconds(1000),
        std::chrono::milliseconds callTimeout = std::chrono::milliseconds(1000));

private:
    struct Shared;
    static void run(const std::shared_ptr<Shared>& pShared);

    // Shared with the worker, which keeps it alive should it outlast this object.
    std::shared_ptr<Shared> m_pShared;
    bool m_bStopped = false;
};
