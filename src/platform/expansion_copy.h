#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kestan2::platform {

// One pass over the gun images, cut into slices that are short enough for a frame.
class ExpansionCopy {
public:
    enum class Pass { copy, verify };

    ExpansionCopy(Pass pass, std::filesystem::path resources, std::filesystem::path target);

    // False when a file could not be copied or differs from its source, or when there are no images at all.
    bool doSlice();
    bool finished() const { return files_.empty(); }
    // Of the bytes. It reaches 100 only at the end.
    double percent() const;

private:
    Pass pass_;
    std::filesystem::path resources_;
    std::filesystem::path target_;
    // Those still to do, relative to either directory.
    std::vector<std::filesystem::path> files_;
    std::uintmax_t totalBytes_ = 0;
    std::uintmax_t doneBytes_ = 0;
};

}  // namespace kestan2::platform
