#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace kestan2::platform {

// A key that changes whenever the file is written anew; nothing if there is no such regular file.
std::optional<std::string> versionKey(const std::filesystem::path& file);

// Finds again whatever is still in use. It also keeps what was asked for last alive, up to a budget of
// `T::bytes()`, so that things that come and go are not made anew each time.
template <class T>
class Cache {
public:
    explicit Cache(std::size_t budget) : budget_(budget) {}

    // `make` may give null, which is not remembered.
    std::shared_ptr<T> get(const std::string& key, const auto& make) {
        const auto found = known_.find(key);
        std::shared_ptr<T> item = found == known_.end() ? nullptr : found->second.lock();
        if (!item) {
            item = make();
            if (!item) return nullptr;
            forgetTheDead();
            known_[key] = item;
        }
        keep(item);
        return item;
    }

    // Lets go of what only this keeps alive.
    void forgetUnheld() {
        std::erase_if(recent_, [this](const Kept& kept) {
            if (kept.item.use_count() > 1) return false;
            keptBytes_ -= kept.bytes;
            return true;
        });
        forgetTheDead();
    }

private:
    struct Kept {
        std::shared_ptr<T> item;
        std::size_t bytes;
    };

    static constexpr std::size_t mostKept = 128;

    void keep(const std::shared_ptr<T>& item) {
        const auto found = std::ranges::find(recent_, item, &Kept::item);
        if (found != recent_.end()) {
            std::rotate(recent_.begin(), found, found + 1);
            return;
        }
        if (item->bytes() > budget_ / 2) return;
        recent_.push_front({item, item->bytes()});
        keptBytes_ += recent_.front().bytes;
        while (keptBytes_ > budget_ || recent_.size() > mostKept) {
            keptBytes_ -= recent_.back().bytes;
            recent_.pop_back();
        }
    }

    void forgetTheDead() {
        if (known_.size() < sweepAt_) return;
        std::erase_if(known_, [](const auto& entry) { return entry.second.expired(); });
        sweepAt_ = known_.size() + mostKept;
    }

    std::size_t budget_;
    std::size_t keptBytes_ = 0;
    std::size_t sweepAt_ = mostKept;
    std::unordered_map<std::string, std::weak_ptr<T>> known_;
    std::deque<Kept> recent_;
};

}  // namespace kestan2::platform
