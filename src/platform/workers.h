#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kestan2::platform {

// A result that is worked out once, by whoever gets to it first: a worker, or the one who needs it.
template <class T>
class Job {
public:
    template <class Work>
    explicit Job(Work work) : result_(std::async(std::launch::deferred, std::move(work))) {}

    bool isDone() const { return result_.wait_for(std::chrono::seconds{0}) == std::future_status::ready; }
    void finish() const { result_.wait(); }
    const T& result() const { return result_.get(); }

private:
    std::shared_future<T> result_;
};

// Threads that do jobs ahead of need. With no threads, each job waits until its result is asked for.
class Workers {
public:
    explicit Workers(unsigned count);

    // A job that has been let go before its turn is never done.
    template <class Work>
    auto start(Work work) {
        auto job = std::make_shared<Job<std::invoke_result_t<Work>>>(std::move(work));
        enqueue([weak = std::weak_ptr(job)] {
            if (const auto wanted = weak.lock()) wanted->finish();
        });
        return job;
    }

private:
    void enqueue(std::function<void()> task);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::jthread> threads_;
};

}  // namespace kestan2::platform
