#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestan2::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void writeWhole(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    const fs::path temporary = file.string() + ".part";
    try {
        write(temporary);
        fs::rename(temporary, file);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void writeFile(const fs::path& file, std::string_view bytes) {
    writeWhole(file, [&](const fs::path& temporary) {
        std::ofstream stream(temporary, std::ios::binary);
        stream << bytes;
        stream.close();
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    });
}

}  // namespace kestan2::bake
