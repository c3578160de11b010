#include "platform/expansion_copy.h"

#include <algorithm>

#include "engine/files.h"

namespace kestan2::platform {
namespace {

constexpr std::uintmax_t sliceBytes = 768 << 10;

}  // namespace

ExpansionCopy::ExpansionCopy(Pass pass, std::filesystem::path resources, std::filesystem::path target)
    : pass_(pass), resources_(std::move(resources)), target_(std::move(target)) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(resources_ / "guns_images", error), end;
         entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) continue;
        files_.push_back(entry->path().lexically_relative(resources_));
        totalBytes_ += entry->file_size(error);
    }
    // A list that broke off must not pass for the whole.
    if (error) files_.clear();
}

bool ExpansionCopy::doSlice() {
    if (finished()) return false;
    for (const auto enough = doneBytes_ + sliceBytes; !finished() && doneBytes_ < enough; files_.pop_back()) {
        const auto image = readWholeFile(resources_ / files_.back());
        if (!image) return false;
        const auto copy = target_ / files_.back();
        if (pass_ == Pass::copy ? !writeWholeFile(copy, *image) : readWholeFile(copy) != image) return false;
        doneBytes_ += image->size();
    }
    return true;
}

double ExpansionCopy::percent() const {
    if (finished()) return 100;
    return std::min(99.0, 100.0 * static_cast<double>(doneBytes_) / static_cast<double>(totalBytes_ + 1));
}

}  // namespace kestan2::platform
