#include "online/libupdata/decompress.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/files.h"
#include "engine/text.h"

namespace kestan2::libupdata {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestName = 1024;

// Empty at the end of the bundle, and nothing when the length lies. Memory grows only with what is really
// there.
std::optional<std::string> readField(std::istream& bundle) {
    const auto length = readNumber(bundle);
    if (!length) return std::nullopt;
    std::string field;
    while (field.size() < *length) {
        const std::size_t start = field.size();
        field.resize(std::min<std::size_t>(*length, start + (1 << 16)));
        if (!bundle.read(field.data() + start, static_cast<std::streamsize>(field.size() - start))) {
            return std::nullopt;
        }
    }
    return field;
}

bool isPlainName(const std::string& name) {
    if (name.size() > longestName || hasControlCharacter(name) || name.find('\\') != name.npos) return false;
    const fs::path path(name);
    return path.is_relative() && std::ranges::none_of(path, [](const fs::path& piece) {
               return piece.empty() || piece == "." || piece == "..";
           });
}

// The store with its key, the player's identity, and the bundle itself.
bool isReserved(const std::string& name) {
    const std::array<std::string_view, 3> reserved{"kestan2.", "device_id", bundleName};
    return std::ranges::any_of(reserved, [&](std::string_view start) { return name.starts_with(start); });
}

bool leadsThroughLink(const std::string& name, fs::path place) {
    std::error_code absent;
    return std::ranges::any_of(fs::path(name),
                               [&](const fs::path& piece) { return fs::is_symlink(place /= piece, absent); });
}

class Unpacking {
public:
    Unpacking(const fs::path& bundle, ProgressListener listener)
        : bundle_(bundle, std::ios::binary),
          directory_(bundle.parent_path()),
          listener_(std::move(listener)) {
        if (bundle_) count_ = readNumber(bundle_);
    }

    void unpackOne() {
        const Unpacked result = count_ > 0u ? unpackNext(bundle_, directory_) : Unpacked::error;
        if (result == Unpacked::file) ++written_;
        const Progress progress{result == Unpacked::error, written_ == 0 ? 0 : 100.0 * written_ / *count_};
        if (result != Unpacked::file || progress.complete()) {
            frames.cancel();
            bundle_.close();
        }
        if (result != Unpacked::end) listener_(progress);
    }

    Step frames;

private:
    std::ifstream bundle_;
    fs::path directory_;
    ProgressListener listener_;
    std::optional<std::uint32_t> count_;
    std::uint32_t written_ = 0;
};

}  // namespace

std::optional<std::uint32_t> readNumber(std::istream& bundle) {
    std::array<char, 4> bytes{};
    if (!bundle.read(bytes.data(), bytes.size()) && bundle.gcount() > 0) return std::nullopt;
    std::uint32_t number = 0;
    for (const char byte : bytes) number = number << 8U | static_cast<unsigned char>(byte);
    return number;
}

std::uint32_t getFileNumbers(const fs::path& bundle) {
    std::ifstream bytes(bundle, std::ios::binary);
    return readNumber(bytes).value_or(0);
}

Unpacked unpackNext(std::istream& bundle, const fs::path& directory) {
    const auto name = readField(bundle);
    if (!name) return Unpacked::error;
    if (name->empty()) return Unpacked::end;
    if (!isPlainName(*name) || isReserved(*name) || leadsThroughLink(*name, directory)) {
        return Unpacked::error;
    }

    const auto data = readField(bundle);
    if (!data) return Unpacked::error;
    if (data->empty()) return Unpacked::end;
    return writeWholeFile(directory / *name, *data) ? Unpacked::file : Unpacked::error;
}

void decompress(const Scope& scope, const fs::path& bundle, ProgressListener listener) {
    const auto unpacking = std::make_shared<Unpacking>(bundle, std::move(listener));
    unpacking->frames = scope.eachFrame([unpacking](Millis) { unpacking->unpackOne(); });
}

}  // namespace kestan2::libupdata
