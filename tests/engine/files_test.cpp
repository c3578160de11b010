#include "engine/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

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

}  // namespace
}  // namespace kestan2
