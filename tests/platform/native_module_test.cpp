#include "platform/native_module.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "platform/desktop.h"
#include "platform/openal_audio.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

// A download of three large images, each a frame's work.
class NativeDownload : public testing::Test {
protected:
    NativeDownload() {
        for (const char* name : {"a/1.png", "a/items/2.png", "b/3.png"}) {
            writeWholeFile(resources.path() / "guns_images" / name, std::string(1 << 20, name[2]));
        }
    }

    // Gives the events, each as its type with its percent or a mark for a change of state.
    std::string download(const std::function<void(const DownloadEvent&)>& meddle = {}) {
        Clock clock;
        const Lifetime screen(clock);
        const auto module = openNativeModule(*audio, resources.path(), {});
        std::string events;
        module->init(screen.scope(), [&](const DownloadEvent& event) {
            events +=
                event.eventName.empty() ? std::to_string(int(event.percent)) + " " : event.eventType + ": ";
            if (meddle) meddle(event);
        });
        module->download(150, true, 0, documents.path());
        for (int frame = 0; frame < 20; ++frame) clock.endFrame();
        return events;
    }

    TemporaryFolder resources, documents;
    std::unique_ptr<Audio> audio = openLoopbackAudio();
};

TEST_F(NativeDownload, CopiesAndVerifiesWithRealProgress) {
    EXPECT_EQ(download(), "DOWNLOAD: 0 33 66 100 VERIFY: 0 33 66 100 ");
    EXPECT_EQ(readWholeFile(documents.path() / "guns_images/a/items/2.png"), std::string(1 << 20, 'i'));
}

TEST_F(NativeDownload, NeverReportsAFailureAsVerified) {
    const std::string damaged = download([&](const DownloadEvent& event) {
        if (event.eventType == "VERIFY") writeWholeFile(documents.path() / "guns_images/b/3.png", "rot");
    });
    EXPECT_TRUE(damaged.ends_with("FAILED: ")) << damaged;

    remove_all(documents.path() / "guns_images");
    writeWholeFile(documents.path() / "guns_images", "a file in the way");
    EXPECT_EQ(download(), "DOWNLOAD: 0 FAILED: ");

    remove(documents.path() / "guns_images");
    remove_all(resources.path() / "guns_images");
    EXPECT_EQ(download(), "DOWNLOAD: 0 FAILED: ");
}

TEST(DesktopPhone, ReportsFailureForTheServicesThatItLacks) {
    const auto phone = openPhone();
    EXPECT_FALSE(phone->showWebPopup({}, "http://blog.test", {}));
    EXPECT_FALSE(phone->showMailPopup({}));
    std::string phase;
    phone->socialNetwork().login("1", {}, [&](const SocialEvent& event) { phase = event.phase; });
    EXPECT_EQ(phase, "loginFailed");
}

}  // namespace
}  // namespace kestan2
