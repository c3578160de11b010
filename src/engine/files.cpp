#include "engine/files.h"

#include <fstream>

namespace kestan2 {

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string contents(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) {
        return std::nullopt;
    }
    return contents;
}

bool writeWholeFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    const std::filesystem::path draft = file.string() + ".draft";
    std::ofstream out(draft, std::ios::binary);
    out.write(contents.data(), std::ssize(contents));
    out.close();
    if (out) std::filesystem::rename(draft, file, error);
    if (out && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace kestan2
