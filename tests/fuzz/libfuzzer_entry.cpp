// What libFuzzer calls. KESTAN2_FUZZ_TARGET names the target; a corpus folder given first gets its seeds.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/files.h"
#include "fuzz/target.h"

namespace {

// It is never destroyed: a rig cannot outlive the test framework's own statics.
kestan2::fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    const char* name = std::getenv("KESTAN2_FUZZ_TARGET");
    target = kestan2::fuzz::targets.at(name ? name : "")().release();

    const std::filesystem::path corpus = *count > 1 ? (*arguments)[1] : "";
    if (!is_directory(corpus)) return 0;
    int index = 0;
    for (const std::string& seed : target->seeds()) {
        kestan2::writeWholeFile(corpus / ("seed-" + std::to_string(++index)), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->feed({data, data + size});
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}
