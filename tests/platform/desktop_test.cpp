#include "platform/desktop.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "platform/openal_audio.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DesktopTest : public testing::Test {
protected:
    void setVariable(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        before.try_emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void TearDown() override {
        for (const auto& [name, value] : before) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

    TemporaryFolder scratch;
    std::map<std::string, std::optional<std::string>> before;
};

TEST_F(DesktopTest, MakesPrivateDirectoriesOrSaysWhichItCannot) {
    setVariable("XDG_DATA_HOME", scratch / "data");
    const Directories directories = findDirectories({});
    EXPECT_EQ(directories.documents, scratch / "data/kestan2");
    EXPECT_EQ(fs::status(directories.documents).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(directories.temporary));
    makeTemporaryDirectory(directories);
    EXPECT_EQ(fs::status(directories.temporary).permissions(), fs::perms::owner_all);

    std::ofstream(scratch / "file") << "in the way";
    try {
        findDirectories(scratch / "file");
        ADD_FAILURE() << "A file was taken for a directory";
    } catch (const DirectoryError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(scratch / "file"));
        EXPECT_EQ(error.error(), std::errc::not_a_directory);
    }
    EXPECT_THAT([&] { findDirectories(scratch / "file/kestan2"); },
                testing::ThrowsMessage<DirectoryError>(testing::HasSubstr(scratch / "file/kestan2")));
}

TEST_F(DesktopTest, TheDeviceIdIsRandomAndOnceKeptPrivate) {
    const std::string id = describeDevice(scratch.path()).id;
    EXPECT_EQ(id.size(), 32U);
    EXPECT_FALSE(fs::exists(scratch / "device_id")) << "Kept only once the store has opened";
    keepDeviceId(scratch.path(), describeDevice(scratch.path()));
    const std::string kept = describeDevice(scratch.path()).id;
    EXPECT_EQ(describeDevice(scratch.path()).id, kept);
    EXPECT_NE(describeDevice(TemporaryFolder().path()).id, kept);
    EXPECT_EQ(fs::status(scratch / "device_id").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopTest, TheNameKeyIsRandomAndOnceKeptPrivate) {
    const std::string key = describeDevice(scratch.path()).nameKey;
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(describeDevice(scratch.path()).nameKey, key);
    keepNameKey(scratch.path(), describeDevice(scratch.path()));
    const std::string kept = describeDevice(scratch.path()).nameKey;
    EXPECT_EQ(describeDevice(scratch.path()).nameKey, kept);
    EXPECT_NE(kept, describeDevice(scratch.path()).id);
    EXPECT_EQ(fs::status(scratch / "name_key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// Whoever can read the name key can turn the public name back into a chosen identity.
TEST_F(DesktopTest, AnIdentityThatOthersMayReadIsClosedToThemAndGivenNothing) {
    const Device device = describeDevice(scratch.path());
    keepDeviceId(scratch.path(), device);
    keepNameKey(scratch.path(), device);
    using fs::perms;
    fs::permissions(scratch / "device_id",
                    perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    fs::permissions(scratch / "name_key", perms::owner_read | perms::group_read | perms::others_read);
    const Device again = describeDevice(scratch.path());
    EXPECT_EQ(again.id, device.id);
    EXPECT_EQ(again.nameKey, device.nameKey);
    EXPECT_EQ(fs::status(scratch / "device_id").permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(fs::status(scratch / "name_key").permissions(), perms::owner_read);
}

TEST_F(DesktopTest, ReadsLanguageAndCountryFromTheLocale) {
    setVariable("LANG", "fr_CA");
    setVariable("LC_MESSAGES", "");
    const std::map<std::string, std::string> cases{
        {"ja_JP.UTF-8", "ja JP"}, {"en_IE@euro", "en IE"}, {"ja", "ja "}, {"C.UTF-8", "en "}, {"", "fr CA"}};
    for (const auto& [locale, expected] : cases) {
        setVariable("LC_ALL", locale);
        const Device device = describeDevice(scratch.path());
        EXPECT_EQ(device.language + " " + device.country, expected);
    }
}

TEST_F(DesktopTest, OpensOnlyWebLinksAndAsOneArgument) {
    std::ofstream(scratch / "xdg-open") << "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n";
    fs::permissions(scratch / "xdg-open", fs::perms::owner_all);
    setVariable("PATH", scratch.path());
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/a b;$(c)"}) {
        openPhone()->openUrl(url);
    }

    std::string opened;
    for (int wait = 0; wait < 500 && opened.empty(); ++wait) {
        std::this_thread::sleep_for(20ms);
        std::getline(std::ifstream(scratch / "xdg-open.log"), opened, '\0');
    }
    EXPECT_EQ(opened, "1 https://example.com/a b;$(c)\n");
}

TEST_F(DesktopTest, SaysOnceThatThereIsNoSoundDevice) {
    setVariable("SDL_AUDIODRIVER", "none");
    testing::internal::CaptureStderr();
    const auto audio = openAudio();
    audio->play(audio->loadSound(scratch / "shot.ogg"), {});
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
}

}  // namespace
}  // namespace kestan2
