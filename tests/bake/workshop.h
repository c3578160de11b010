#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

#include "bake/files.h"
#include "bake/runner.h"

namespace kestan2::bake {

// A folder of sources and a folder of assets that last for one test.
class Workshop : public testing::Test {
protected:
    ~Workshop() override { std::filesystem::remove_all(sources); }

    void write(const std::string& path, std::string_view text) const {
        std::filesystem::create_directories((sources / path).parent_path());
        writeFile(sources / path, text);
    }

    RunReport run(const std::vector<Job>& jobs, const std::string& only = "") const {
        std::ostringstream progress;
        return runJobs(jobs, {.assets = assets, .only = only, .threads = 4}, progress);
    }

    const std::filesystem::path sources = testing::TempDir() + "kestan2-bake-" + std::to_string(getpid());
    std::filesystem::path assets = sources / "assets";
};

}  // namespace kestan2::bake
