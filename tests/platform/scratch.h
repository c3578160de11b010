#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kestan2 {

// A directory that lasts for one test.
class Scratch {
public:
    Scratch() {
        std::string name = std::filesystem::temp_directory_path() / "kestan2-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace kestan2
