#include "platform/workers.h"

namespace kestan2::platform {

Workers::Workers(unsigned count) {
    while (threads_.size() < count) {
        threads_.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

void Workers::enqueue(std::function<void()> task) {
    if (threads_.empty()) return;
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    wake_.notify_one();
}

void Workers::serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !tasks_.empty(); }) && !stop.stop_requested()) {
        const auto task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace kestan2::platform
