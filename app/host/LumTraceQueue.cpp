/*
 * Callers append records under a mutex, and one detached worker takes them from the front and
 * calls the upload function with the mutex released. The condition wake tells the worker of a new
 * record or a stop; progress tells waiters that a call has returned or the worker has ended.
 * stop() first lets the queue drain, then sets bStopping, after which post() drops records and the
 * worker leaves its loop.
 */
#include "LumTraceQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct LumTraceQueue::Shared
{
    explicit Shared(UploadFn pUploadFn)
        : pUpload(pUploadFn)
    {
    }

    const UploadFn pUpload;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable progress;
    std::deque<Record> queue;
    // True while a record has left the queue but its call has not returned; an empty queue alone
    // does not mean everything is written.
    bool bWriting = false;
    bool bStopping = false;
    bool bFinished = false;
};

namespace {

const char16_t* utf16(const QString& strText)
{
    return reinterpret_cast<const char16_t*>(strText.utf16());
}

} // namespace

LumTraceQueue::LumTraceQueue(UploadFn pUpload)
    : m_pShared(std::make_shared<Shared>(pUpload))
{
    // The thread gets its own copy of the shared pointer.
    std::thread(&LumTraceQueue::run, m_pShared).detach();
}

LumTraceQueue::~LumTraceQueue()
{
    stop();
}

void LumTraceQueue::post(Record record)
{
    {
        const std::lock_guard<std::mutex> lock(m_pShared->mutex);
        if (m_pShared->bStopping)
            return;
        m_pShared->queue.push_back(std::move(record));
    }
    // Notified after the lock is released, so the woken worker need not wait for it.
    m_pShared->wake.notify_one();
}

bool LumTraceQueue::waitForWritten(std::chrono::milliseconds timeout)
{
    Shared& shared = *m_pShared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    return shared.progress.wait_for(
        lock, timeout, [&shared] { return shared.bFinished || (shared.queue.empty() && !shared.bWriting); });
}

void LumTraceQueue::stop(std::chrono::milliseconds drainTimeout, std::chrono::milliseconds callTimeout)
{
    if (m_bStopped)
        return;
    // Makes the destructor's stop() return at once after an explicit one.
    m_bStopped = true;
    waitForWritten(drainTimeout);
    Shared& shared = *m_pShared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.bStopping = true;
    shared.queue.clear();
    shared.wake.notify_one();
    // The worker is detached from the start: a call that hangs in the library
    // must not hang the program's exit, and the shared state outlives us.
    shared.progress.wait_for(lock, callTimeout, [&shared] { return shared.bFinished; });
}

void LumTraceQueue::run(const std::shared_ptr<Shared>& pShared)
{
    Shared& shared = *pShared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    for (;;) {
        shared.wake.wait(lock, [&shared] { return shared.bStopping || !shared.queue.empty(); });
        // Awake with an empty queue can only mean a stop, since stop() clears the queue under the
        // same lock.
        if (shared.queue.empty())
            break;
        // This local owns the texts whose buffers the call reads, so it must live until the call
        // returns.
        const Record record = std::move(shared.queue.front());
        shared.queue.pop_front();
        shared.bWriting = true;
        // Released for the call, so that post() never waits for the library.
        lock.unlock();
        shared.pUpload(utf16(record[0]), utf16(record[1]), utf16(record[2]), utf16(record[3]), utf16(record[4]),
            utf16(record[5]), utf16(record[6]));
        lock.lock();
        shared.bWriting = false;
        shared.progress.notify_all();
    }
    shared.bFinished = true;
    shared.progress.notify_all();
}
