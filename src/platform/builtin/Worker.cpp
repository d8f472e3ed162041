/*
 * Runs queued jobs one at a time: Add puts a job at the back and wakes the thread, and Run takes
 * from the front.
 */
#include "platform/builtin/Worker.h"

namespace sl {

void Worker::Add(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    added.notify_one();
}

void Worker::Run(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait also returns true when a stop is asked for with jobs still queued, so the stop is
    // tested again.
    while (added.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked during the job, so that a job can itself call Add.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace sl
