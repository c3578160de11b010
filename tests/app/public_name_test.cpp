#include <gmock/gmock.h>

#include "app/desktop_app.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;

// What the servers and the opponent would call a player who starts the game with this identity.
std::string publicName(const fs::path& dataDir, const std::string& deviceId) {
    Config config{.dataDir = dataDir, .deviceId = deviceId};
    config.window.offscreen = true;
    FakeAudio audio;
    DesktopApp app(config, audio);
    const std::string name = app.app().game().cmdsync.getMyName();
    app.app().handle(SystemEvent::applicationExit);
    return name;
}

// The identity opens the player's backup, so its public name must not lead back to it.
TEST(PublicName, OfAChosenIdentityCannotBeWorkedOutButStaysWithItsDataDirectory) {
    const TemporaryFolder first, second;
    const std::string name = publicName(first.path(), "ann");
    EXPECT_THAT(name, testing::MatchesRegex("DID-[0-9a-f]{32}"));
    EXPECT_EQ(publicName(first.path(), "ann"), name);
    EXPECT_NE(publicName(second.path(), "ann"), name);
    EXPECT_NE(publicName(first.path(), "bob"), name);
    EXPECT_EQ(fs::status(first.path() / "name_key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace kestan2
