#include "app/start_notice.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "app/desktop_app.h"
#include "platform/bitmap.h"
#include "seams/failing_locks.h"
#include "support/fakes.h"
#include "support/temporary_folder.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const StartProblem damaged = problemOf(StoreError("Cannot open the store /home/a/kestan2.db: malformed",
                                                  StoreError::Cause::damaged, "/home/a/kestan2.db"));

struct Notice {
    explicit Notice(const StartProblem& problem = damaged, Language language = Language::en,
                    WindowOptions options = {})
        : window(withNoScreen(std::move(options))),
          notice(window.graphics(), KESTAN2_ASSETS, problem, language) {}

    static WindowOptions withNoScreen(WindowOptions options) {
        options.offscreen = true;
        return options;
    }

    std::vector<std::string> texts() {
        std::vector<std::string> found;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            if (!node.text().empty()) found.push_back(node.text());
            for (const Node& child : node.children()) visit(child);
        };
        visit(notice.stage().root());
        return found;
    }

    void run(Millis time) {
        notice.advance(time);
        notice.endFrame();
    }

    void touch(Phase phase, Vec2 at) { notice.handle(Touch{.phase = phase, .at = at}); }
    void key(Key key, bool down, bool held = false) { notice.handle(KeyPress{key, down, held}); }
    Vec2 button() { return notice.stage().root().find("btn_close").bounds().centre(); }

    Window window;
    StartNotice notice;
};

TEST(StartNotice, NamesTheFileAndTheCauseAndSaysThatNothingChangedInBothLanguages) {
    for (const Language language : {Language::en, Language::ja}) {
        Notice notice(damaged, language);
        EXPECT_THAT(notice.texts(), Contains(damaged.file.string()));
        EXPECT_THAT(notice.texts(), Contains(damaged.headline.in(language)));
        EXPECT_THAT(notice.texts(), Contains(damaged.cause.in(language)));
        EXPECT_THAT(notice.texts(),
                    Contains(language == Language::ja ? HasSubstr("何も変更されていません")
                                                      : HasSubstr("Nothing has been changed")));
        notice.run(1s);
        notice.notice.draw();
        EXPECT_THAT(notice.notice.stage().missingPictures(), IsEmpty());
    }
}

TEST(StartNotice, WarnsThatNothingKeepsASecondCopyOutOnceAndThenTheGamePlays) {
    const struct {
        const char* disk;
        FailingLocks::Kinds fails;
    } cases[] = {
        // Nor can a lock file be made in any of them.
        {"a kernel without open-file locks",
         {.flock = ENOLCK, .openFile = EINVAL, .links = EPERM, .newFiles = EPERM}},
        // The store cannot take its own locks there either.
        {"a share without a lock service",
         {.flock = ENOLCK, .openFile = ENOLCK, .process = ENOLCK, .links = EPERM, .newFiles = EACCES}},
        {"a file system without locks",
         {.flock = EOPNOTSUPP,
          .openFile = EOPNOTSUPP,
          .process = EOPNOTSUPP,
          .links = EPERM,
          .newFiles = EPERM}},
    };
    for (const auto& [disk, fails] : cases) {
        SCOPED_TRACE(disk);
        const TemporaryFolder folder;
        FakeAudio audio;
        Config config{.dataDir = folder / "data"};
        config.window.offscreen = true;
        const FailingLocks failing(fails);
        // On a first start the store is made, and locked, only once the game has opened it.
        std::optional<DesktopApp> app(std::in_place, config, audio);
        ASSERT_TRUE(app->warning());
        for (const Language language : {Language::en, Language::ja}) {
            Notice notice(*app->warning(), language);
            EXPECT_THAT(notice.texts(), Contains((folder / "data").string()));
            EXPECT_THAT(notice.texts(),
                        Contains(HasSubstr(language == Language::ja ? "二重起動" : "second KESTAN2")));
            EXPECT_THAT(notice.texts(), Not(Contains(AnyOf(HasSubstr("Nothing has been changed"),
                                                           HasSubstr("何も変更されていません")))));
            notice.run(1s);
            notice.notice.draw();
            EXPECT_THAT(notice.notice.stage().missingPictures(), IsEmpty());
            notice.touch(Phase::began, notice.button());
            notice.touch(Phase::ended, notice.button());
            EXPECT_TRUE(notice.notice.closed());
        }

        // The game plays on, and saves.
        Game& game = app->app().game();
        app->app().advance(1s);
        app->app().endFrame();
        EXPECT_EQ(game.page, Page::top);
        game.db.addAmmo("45acp", 300);
        app->app().handle(SystemEvent::applicationExit);
        app.reset();
        app.emplace(config, audio);
        EXPECT_TRUE(app->warning()) << "It is told at every start";
        EXPECT_EQ(app->app().game().db.getStockAmmo("45acp"), 900);
    }
}

TEST(StartNotice, ClosesWithItsButtonReturnEscapeOrTheWindow) {
    {
        Notice notice;
        notice.run(1s);
        notice.touch(Phase::began, notice.button());
        EXPECT_FLOAT_EQ(notice.notice.stage().root().find("btn_close").alpha(), 0.5f);
        notice.touch(Phase::ended, notice.button());
        EXPECT_TRUE(notice.notice.closed());
    }
    for (const Key key : {Key::enter, Key::back}) {
        Notice notice;
        notice.run(1s);
        notice.key(Key::space, true);
        notice.key(Key::space, false);
        notice.key(key, true);
        EXPECT_FALSE(notice.notice.closed()) << "It closes as the key is let go";
        notice.key(key, false);
        EXPECT_TRUE(notice.notice.closed());
    }
    Notice notice;
    notice.notice.handle(SystemEvent::applicationExit);
    EXPECT_TRUE(notice.notice.closed());
}

TEST(StartNotice, StaysForAFingerThatLeavesTheButtonOrAKeyHeldSinceBeforeItShowed) {
    Notice notice;
    notice.key(Key::enter, true);
    notice.run(1s);
    notice.key(Key::enter, false);
    // One held since before comes in as it repeats.
    notice.key(Key::enter, true);
    notice.key(Key::enter, false, true);
    notice.touch(Phase::began, notice.button());
    notice.touch(Phase::moved, notice.button() + Vec2{0, 80});
    EXPECT_FLOAT_EQ(notice.notice.stage().root().find("btn_close").alpha(), 1);
    notice.touch(Phase::ended, notice.button() + Vec2{0, 80});
    notice.touch(Phase::began, {100, 100});
    notice.touch(Phase::ended, {100, 100});
    EXPECT_FALSE(notice.notice.closed());
}

TEST(StartNotice, FitsEveryWindowSizeTheGameTakes) {
    const TemporaryFolder folder;
    for (const auto& [width, height] :
         {std::pair{800, 480}, {160, 96}, {1280, 768}, {480, 800}, {3000, 500}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Notice notice(damaged, Language::en, {.width = width, .height = height});
        notice.run(1s);
        const fs::path png = folder / "notice.png";
        ASSERT_TRUE(notice.window.saveFrame(png, [&] { notice.notice.draw(); }));
        const platform::Bitmap frame = platform::loadBitmap(png);
        ASSERT_EQ(frame.width, width);
        // The content area stands letterboxed in the middle, its button with it.
        const float scale = std::min(width / DspW, height / DspH);
        const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
        const Vec2 origin = (size - Vec2{DspW, DspH} * scale) * 0.5f;
        const auto seen = [&](Vec2 at) {
            const Vec2 pixel = origin + at * scale;
            const platform::Pixel& colour = frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
            return colour.red + colour.green + colour.blue;
        };
        EXPECT_GT(seen(notice.button() + Vec2{-30, 0}), 60) << "the button's face";
        EXPECT_LT(seen({20, 20}), 30) << "the ground";
        for (const char* id : {"headline", "file", "cause", "unchanged"}) {
            const Rect line = notice.notice.stage().root().find(id).bounds();
            EXPECT_TRUE(Rect::around(screenCentre, {640, 300}).contains(line.topLeft)) << id;
        }
    }
}

TEST(StartNotice, ShortensAPathTooLongToReadButKeepsItsEnds) {
    const std::string deep = "/home/someone/" + std::string(200, 'd') + "/データ/kestan2.db";
    Notice notice({.file = deep});
    const std::string shown = notice.notice.stage().root().find("file").text();
    EXPECT_LT(shown.size(), 90U);
    EXPECT_TRUE(shown.starts_with("/home/someone/"));
    EXPECT_TRUE(shown.ends_with("/データ/kestan2.db"));
}

TEST(StartProblems, TellEachCauseApart) {
    const auto causeOf = [](StoreError::Cause cause) {
        return problemOf(StoreError("x", cause, "/a/kestan2.db", "disk I/O error")).cause.en;
    };
    EXPECT_THAT(causeOf(StoreError::Cause::damaged), HasSubstr("damaged"));
    EXPECT_THAT(causeOf(StoreError::Cause::inUse), HasSubstr("Another program"));
    EXPECT_THAT(causeOf(StoreError::Cause::readOnly), HasSubstr("cannot be written"));
    EXPECT_THAT(causeOf(StoreError::Cause::full), HasSubstr("full"));
    EXPECT_THAT(causeOf(StoreError::Cause::other), HasSubstr("disk I/O error"));

    const auto folder = [](std::errc error) {
        return problemOf(DirectoryError("/a", std::make_error_code(error))).cause.en;
    };
    EXPECT_THAT(folder(std::errc::not_a_directory), HasSubstr("not a folder"));
    EXPECT_THAT(folder(std::errc::read_only_file_system), HasSubstr("cannot be written"));
    EXPECT_THAT(folder(std::errc::no_space_on_device), HasSubstr("full"));
    EXPECT_THAT(
        problemOf(DirectoryError("/a", std::make_error_code(std::errc::resource_unavailable_try_again)))
            .headline.en,
        HasSubstr("already running"));
}

// What is wrong with the file that keeps who the player is, in the player's words: a full or read-only disk
// as for the store, and otherwise what the system said.
TEST(StartProblems, TellWhyTheIdentityCannotBeUsedOrKept) {
    using Identity = IdentityFileError::Cause;
    const auto system = [](int error) { return std::error_code(error, std::generic_category()); };
    const struct {
        Identity cause;
        std::error_code error;
        std::string_view told;
    } cases[] = {
        {Identity::link, {}, "a link"},
        {Identity::folder, {}, "a folder"},
        {Identity::notAFile, {}, "not an ordinary file"},
        {Identity::unreadable, system(EACCES), "cannot be read"},
        {Identity::damaged, {}, "damaged"},
        {Identity::unkept, system(ENOSPC), "full"},
        {Identity::unkept, system(EDQUOT), "full"},
        {Identity::unkept, system(EFBIG), "full"},
        {Identity::unkept, system(EROFS), "cannot be written"},
        {Identity::unkept, system(EACCES), "cannot be written"},
        {Identity::unkept, system(EIO), "Input/output error"},
    };
    for (const auto& [cause, error, told] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", static_cast<int>(cause), error.message()));
        const StartProblem problem = problemOf(IdentityFileError("/a/device_id", cause, error));
        EXPECT_EQ(problem.file, "/a/device_id");
        EXPECT_THAT(problem.cause.en, HasSubstr(told));
        EXPECT_NE(problem.cause.ja, problem.cause.en);
        EXPECT_THAT(problem.headline.en, HasSubstr("cannot be used"));
    }
}

TEST(StartProblems, TellAnotherCopyOfTheGameFromAnotherProgramThatHoldsTheFolder) {
    const auto locked = [](const LockHolder& holder) { return problemOf(DirectoryError("/a", holder)); };
    const StartProblem copy = locked({.isGame = true});
    const StartProblem program = locked({.program = "flock", .process = 42});
    const StartProblem unknown = locked({});
    EXPECT_THAT(copy.headline.en, HasSubstr("already running"));
    EXPECT_THAT(copy.headline.ja, HasSubstr("すでに起動"));
    for (const Language language : {Language::en, Language::ja}) {
        EXPECT_THAT(program.headline.in(language), Not(HasSubstr("KESTAN2")));
        EXPECT_THAT(program.cause.in(language), AllOf(HasSubstr("flock"), HasSubstr("42")));
        EXPECT_NE(unknown.headline.in(language), copy.headline.in(language));
        EXPECT_THAT(unknown.cause.in(language), HasSubstr("KESTAN2")) << "It may be either";
    }
}

TEST(StartProblems, ADataDirectoryThatIsAFileIsNamedAndLeftAlone) {
    const TemporaryFolder folder;
    std::ofstream(folder / "data") << "Not a folder.";
    FakeAudio audio;
    Config config{.dataDir = folder / "data"};
    config.window.offscreen = true;
    try {
        DesktopApp app(config, audio);
        ADD_FAILURE() << "It started";
    } catch (const DirectoryError& error) {
        EXPECT_EQ(problemOf(error).file, folder / "data");
        EXPECT_THAT(problemOf(error).cause.en, HasSubstr("not a folder"));
    }
    EXPECT_EQ(fs::file_size(folder / "data"), 13U);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST(StartProblems, AStoreThatAnotherProgramKeepsLockedIsGivenUpOnAfterAFewSeconds) {
    const TemporaryFolder folder;
    FakeAudio audio;
    Config config{.dataDir = folder / "data"};
    config.window.offscreen = true;
    DesktopApp(config, audio).app().handle(SystemEvent::applicationExit);
    SQLite::Database other((folder / "data/kestan2.db").string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");

    const auto start = std::chrono::steady_clock::now();
    try {
        DesktopApp app(config, audio);
        ADD_FAILURE() << "It started";
    } catch (const StoreError& error) {
        EXPECT_EQ(error.cause(), StoreError::Cause::inUse);
        EXPECT_EQ(problemOf(error).file, folder / "data/kestan2.db");
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, 4s);
    other.exec("ROLLBACK");
}

}  // namespace
}  // namespace kestan2
