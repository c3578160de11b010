#include <gmock/gmock.h>

#include "bake/workshop.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Runner : public Workshop {
protected:
    Job writing(const std::string& name, const std::string& text) const {
        return {name, text, {assets / name}, [file = assets / name, text] { writeFile(file, text); }};
    }

    Job copying(const std::string& from, const std::string& to) const {
        return {
            to, "", {assets / to}, [=, this] { writeFile(assets / to, readFile(assets / from)); }, {from}};
    }
};

TEST_F(Runner, RedoesOnlyWhatChangedOrWentMissingWhereverTheFolderIsMoved) {
    EXPECT_EQ(run({writing("deep/a", "1"), writing("b", "1")}).baked, 2);
    fs::rename(assets, sources / "moved");
    assets = sources / "moved";
    EXPECT_EQ(run({writing("deep/a", "1"), writing("b", "1")}).baked, 0);
    EXPECT_EQ(run({writing("deep/a", "2"), writing("b", "1")}).baked, 1);
    fs::remove(assets / "b");
    EXPECT_EQ(run({writing("deep/a", "2"), writing("b", "1")}).baked, 1);
}

TEST_F(Runner, AFailedJobKeepsTheOldFileStopsOnlyItsDependantsAndIsTriedAgain) {
    run({writing("a", "old")});
    Job failing = writing("a", "new");
    failing.run = [&] {
        writeWhole(assets / "a", [](const fs::path& temporary) {
            writeFile(temporary, "half");
            throw std::runtime_error("out of ink");
        });
    };
    const RunReport report = run({failing, writing("b", ""), copying("a", "c")});
    EXPECT_THAT(report.errors, UnorderedElementsAre("a: out of ink", "c: needs a"));
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(readFile(assets / "a"), "old");
    EXPECT_EQ(run({writing("a", "old")}).baked, 1);
}

TEST_F(Runner, TheFilterTakesInWhatTheChosenJobsNeed) {
    const RunReport report = run({writing("a", "1"), writing("b", "2"), copying("a", "chosen")}, "chosen");
    EXPECT_THAT(report.errors, ElementsAre());
    EXPECT_EQ(readFile(assets / "chosen"), "1");
    EXPECT_FALSE(fs::exists(assets / "b"));
}

TEST_F(Runner, TwoSourcesOfOneFileAreRefused) {
    EXPECT_THROW(run({writing("a", "1"), writing("a", "2")}), std::runtime_error);
}

}  // namespace
}  // namespace kestan2::bake
