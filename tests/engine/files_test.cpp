#include "engine/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <fstream>

#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// As on a disk that fills in the middle of the write: the file stays as it was, and no draft is left.
TEST(WriteWholeFile, ThatTheDiskTakesOnlyInPartLeavesTheFileAsItWas) {
    const TemporaryFolder folder;
    const fs::path file = folder / "opponent_gun.jpg";
    ASSERT_TRUE(writeWholeFile(file, "The picture before."));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit little{.rlim_cur = 100, .rlim_max = limit.rlim_max};
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &little);
    const bool written = writeWholeFile(file, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(written);
    EXPECT_EQ(readWholeFile(file), "The picture before.");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

// Such as a picture that holds nothing but a hole after its first bytes: it is not read, and at once.
TEST(ReadWholeFile, ReadsNoFileLargerThanAnyThatTheGameKeeps) {
    const TemporaryFolder folder;
    const fs::path file = folder / "thumbnail_g17.jpg";
    const std::pair<std::uint64_t, bool> cases[] = {
        {0, true}, {longestWholeFile, true}, {longestWholeFile + 1, false}, {std::uint64_t{64} << 30, false}};
    for (const auto& [size, read] : cases) {
        SCOPED_TRACE(size);
        std::ofstream(file) << "JFIF";
        fs::resize_file(file, size);
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> bytes = readWholeFile(file);
        EXPECT_EQ(bytes.has_value(), read);
        if (bytes) {
            EXPECT_EQ(bytes->size(), size);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

}  // namespace
}  // namespace kestan2
