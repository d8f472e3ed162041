#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace sl {

/// A thread that runs jobs in the order they were added. Those not begun when it goes are dropped.
class Worker {
public:
    void Add(std::function<void()> job);

private:
    void Run(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::function<void()>> jobs;
    std::jthread thread{[this](std::stop_token stop) { Run(std::move(stop)); }};
};

}  // namespace sl
