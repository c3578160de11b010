#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>

#include "engine/clock.h"
#include "online/libupdata/progress.h"

// A bundle is a count and then, for each file, its name and its data, each after its length. All numbers are
// 32 bits, big-endian. A length of 0, or the end of the bytes in place of a length, ends the bundle.
namespace kestan2::libupdata {

enum class Unpacked { file, end, error };

// A count or a length. Nothing when the bytes end within it.
std::optional<std::uint32_t> readNumber(std::istream& bundle);

// How many files a bundle says that it holds; 0 when it cannot be read.
std::uint32_t getFileNumbers(const std::filesystem::path& bundle);

// Writes the next file of the bundle. Whatever the bytes are, nothing is written outside `directory`, or over
// the saves in it.
Unpacked unpackNext(std::istream& bundle, const std::filesystem::path& directory);

// Unpacks one file a frame into the bundle's own directory, until the count is reached or the bundle ends.
// The bundle stays open no longer than that, or than `scope`.
void decompress(const Scope& scope, const std::filesystem::path& bundle, ProgressListener listener);

}  // namespace kestan2::libupdata
