#include "app/start_notice.h"

#include <fmt/core.h>

#include <cerrno>
#include <optional>
#include <string_view>

namespace kestan2 {
namespace {

using Cause = StoreError::Cause;

// The frame is 640 by 300, about the middle of the screen, and letters its own title.
constexpr float frameTop = DspH / 2 - 150;
constexpr float textWidth = 560;
constexpr std::size_t longestPath = 72;
constexpr Millis fadeIn = 200ms;

const Localised notAFolder{"It is a file, not a folder.", "フォルダーではなく、ファイルです。"};
const Localised cannotWrite{"It cannot be written to.", "書き込みができません。"};
const Localised diskFull{"The disk is full.", "ディスクに空きがありません。"};
const Localised isALink{"It is a link to another file, and the game does not follow it.",
                        "別のファイルへのリンクです。ゲームはリンク先を使いません。"};
const Localised isAFolder{"It is a folder, not a file.", "ファイルではなく、フォルダーです。"};
const Localised notPlain{"It is not an ordinary file.", "通常のファイルではありません。"};
const Localised nothingChanged{"Nothing has been changed.", "データは何も変更されていません。"};

Localised both(const std::string& words) {
    return {words, words};
}

// Keeps both ends of a path that is too long to read whole, and cuts no character in two.
std::string shortened(const std::string& path) {
    if (path.size() <= longestPath) return path;
    const auto isStart = [&](std::size_t at) {
        return (static_cast<unsigned char>(path[at]) & 0xC0) != 0x80;
    };
    std::size_t head = longestPath / 3, tail = path.size() - (longestPath - head);
    while (head > 0 && !isStart(head)) --head;
    while (tail < path.size() && !isStart(tail)) ++tail;
    return path.substr(0, head) + "…" + path.substr(tail);
}

std::string frameOf(StartProblem::Kind kind) {
    switch (kind) {
    case StartProblem::Kind::cannotStart: return "start_notice.png";
    case StartProblem::Kind::beforePlaying: return "start_warning.png";
    case StartProblem::Kind::stoppedSaving: return "stop_notice.png";
    }
    return "start_notice.png";
}

// Hears a touch on the button as a button does: half faded while held, acting when let go on it.
TouchListener pressing(const Node& button, bool& closed) {
    return [button, &closed](const Touch& touch) {
        const bool over = button.bounds().contains(touch.at);
        button.setAlpha(over && !touch.isOver() ? 0.5f : 1.f);
        if (touch.phase == Phase::ended && over) closed = true;
        return true;
    };
}

// A function, since problems are also made before this file's constants.
Localised damagedFile() {
    return {"The file is damaged. Keep a copy of it before you do anything else.",
            "ファイルが壊れています。まずこのファイルのコピーを取っておいてください。"};
}

// What keeps a file or folder from being written, when the player would rather have it in other words than
// the system's.
std::optional<Localised> writingCause(std::error_code code) {
    using enum std::errc;
    if (code == permission_denied || code == read_only_file_system || code == operation_not_permitted) {
        return cannotWrite;
    }
    if (code == no_space_on_device || code == file_too_large ||
        code == std::error_code(EDQUOT, code.category())) {
        return diskFull;
    }
    return std::nullopt;
}

Localised folderCause(std::error_code code) {
    if (code == std::errc::not_a_directory || code == std::errc::file_exists) return notAFolder;
    return writingCause(code).value_or(both(code.message() + "."));
}

// A copy of the game is told by its name; of another program the system may tell the name, or nothing.
StartProblem lockedBy(const LockHolder& holder, const std::filesystem::path& file) {
    if (holder.isGame) {
        return {.headline = {"KESTAN2 is already running with this folder.",
                             "このフォルダーを使う KESTAN2 が、すでに起動しています。"},
                .file = file,
                .cause = {"Close the other KESTAN2 first, then start again.",
                          "もう一方の KESTAN2 を終了してから、起動し直してください。"}};
    }
    if (!holder.computer.empty()) {
        const std::string computer = shortened(holder.computer);
        return {
            .headline = {"KESTAN2 on another computer is using this folder.",
                         "別のコンピューターの KESTAN2 が、このフォルダーを使っています。"},
            .file = holder.lockFile,
            .cause = {
                fmt::format("It is {}. If that computer no longer plays, delete this file.", computer),
                fmt::format("{} です。もう使っていなければ、このファイルを削除してください。", computer)}};
    }
    if (holder.program.empty() && !holder.lockFile.empty()) {
        return {
            .headline = {"The saved games are locked.", "セーブデータがロックされています。"},
            .file = holder.lockFile,
            .cause = {"Another program, or another KESTAN2, may be using them. If none is, delete this file.",
                      "別のプログラムも KESTAN2 も使っていなければ、このファイルを削除してください。"}};
    }
    if (holder.program.empty()) {
        return {
            .headline = {"The saved games are locked.", "セーブデータがロックされています。"},
            .file = file,
            .cause = {"Another program, or another KESTAN2, is using them. Close it, then start again.",
                      "別のプログラムか別の KESTAN2 が使っています。終了してから、起動し直してください。"}};
    }
    return {.headline = {"Another program is using the saved games.",
                         "別のプログラムがセーブデータを使っています。"},
            .file = file,
            .cause = {fmt::format("It is {} (process {}). Close it, then start again.", holder.program,
                                  holder.process),
                      fmt::format("{}（プロセス {}）です。終了してから、起動し直してください。",
                                  holder.program, holder.process)}};
}

}  // namespace

StartProblem problemOf(const DirectoryError& error) {
    const std::error_code code = error.error();
    if (code == std::errc::resource_unavailable_try_again) {
        return lockedBy(error.holder().value_or(LockHolder{.isGame = true}), error.directory());
    }
    return {
        .headline = {"The folder for saved games cannot be used.", "セーブデータのフォルダーを使えません。"},
        .file = error.directory(),
        .cause = folderCause(code)};
}

StartProblem problemOf(const IdentityFileError& error) {
    using IdentityCause = IdentityFileError::Cause;
    Localised cause;
    switch (error.cause()) {
    case IdentityCause::link: cause = isALink; break;
    case IdentityCause::folder: cause = isAFolder; break;
    case IdentityCause::notAFile: cause = notPlain; break;
    case IdentityCause::unreadable: cause = {"It cannot be read.", "読み込みができません。"}; break;
    case IdentityCause::damaged: cause = damagedFile(); break;
    case IdentityCause::unkept:
        cause = writingCause(error.error())
                    .value_or(Localised{fmt::format("It cannot be saved: {}.", error.error().message()),
                                        fmt::format("保存できません（{}）。", error.error().message())});
        break;
    }
    return {.headline = {"The saved game cannot be used.", "セーブデータを使えません。"},
            .file = error.file(),
            .cause = cause};
}

StartProblem problemOf(const StoreError& error) {
    Localised cause;
    switch (error.cause()) {
    case Cause::damaged: cause = damagedFile(); break;
    case Cause::inUse:
        cause = {"Another program is using it. Close that program, then start again.",
                 "別のプログラムが使用中です。そのプログラムを終了してから、起動し直してください。"};
        break;
    case Cause::readOnly: cause = cannotWrite; break;
    case Cause::full: cause = diskFull; break;
    case Cause::link: cause = isALink; break;
    case Cause::folder: cause = isAFolder; break;
    case Cause::notAFile: cause = notPlain; break;
    case Cause::other: cause = both(error.reason()); break;
    }
    return {.headline = {"The saved game cannot be opened.", "セーブデータを開けません。"},
            .file = error.file(),
            .cause = cause};
}

StartProblem unlockedWarning(const std::filesystem::path& folder) {
    return {.headline = {"A second KESTAN2 cannot be kept out of this folder.",
                         "このフォルダーでは、KESTAN2 の二重起動を防げません。"},
            .file = folder,
            .cause = {"Its disk cannot lock files.", "ディスクがファイルのロックに対応していません。"},
            .lastLine = Localised{"Play one at a time: two would write over each other's saves.",
                                  "一つずつ遊んでください。二つ同時だとセーブを上書きし合います。"},
            .kind = StartProblem::Kind::beforePlaying};
}

StartProblem takenOverNotice(const std::filesystem::path& folder) {
    return {.headline = {"Another KESTAN2 has taken over these saved games.",
                         "別の KESTAN2 が、このセーブデータを引き継ぎました。"},
            .file = folder,
            .cause = {"This one saves nothing more, so that it cannot write over the other's saves.",
                      "もう一方のセーブを上書きしないよう、こちらではもう何も保存しません。"},
            .lastLine = Localised{"The game ends when you close this.", "閉じると、ゲームを終了します。"},
            .kind = StartProblem::Kind::stoppedSaving};
}

StartNotice::StartNotice(Graphics& graphics, std::filesystem::path resources, const StartProblem& problem,
                         Language language)
    : stage_(clock_, graphics,
             [resources = std::move(resources)](std::string_view asset) { return resources / asset; }) {
    const std::string folder = "shared/images/" + languageCode(language) + "/";
    const Node window = stage_.root().addGroup();
    window.addRect(screenArea, colors::black).blockTouches();
    // The frame letters whether the game starts, or has stopped.
    const std::string frame = frameOf(problem.kind);
    window.addImage(folder + frame).setId("toast").moveTo(screenCentre);

    const auto line = [&](const std::string& text, float size, float y, Color color) {
        return window.addText(text, size, color).setMaxWidth(textWidth).moveTo({DspW / 2, frameTop + y});
    };
    line(problem.headline.in(language), 18, 78, colors::paleTeal).setId("headline").setBold();
    line(shortened(problem.file.string()), 13, 112, colors::teal).setId("file");
    line(problem.cause.in(language), 15, 150, colors::paleTeal).setId("cause");
    line(problem.lastLine.value_or(nothingChanged).in(language), 15, 184, colors::teal).setId("unchanged");
    window.addLine({DspW / 2 - textWidth / 2, frameTop + 214}, {DspW / 2 + textWidth / 2, frameTop + 214}, 1,
                   colors::teal.faded(0.4f));

    const Node button = window.addImage(folder + "btn_close.png").setId("btn_close");
    button.moveTo({DspW / 2, frameTop + 252}).onTouch(pressing(button, closed_));
    window.from({.alpha = 0, .time = fadeIn, .easing = Easing::outQuad});
}

void StartNotice::handle(const Input& input) {
    if (const auto* touch = std::get_if<Touch>(&input)) return stage_.touch(*touch);
    if (const auto* press = std::get_if<KeyPress>(&input)) {
        if (press->key != Key::enter && press->key != Key::back) return;
        // A key closes it as it is let go, and only when it has been tapped in the shown window, so that one
        // held down as the window came up, such as the Return that started the game, does not close it
        // unread.
        if (press->down) {
            if (clock_.now() >= fadeIn) keyHeld_ = press->key;
        } else if (keyHeld_ == press->key) {
            closed_ = !press->held;
            keyHeld_.reset();
        }
        return;
    }
    if (const auto* event = std::get_if<SystemEvent>(&input)) {
        if (*event == SystemEvent::applicationExit) closed_ = endsGame_ = true;
    }
}

bool showStartNotice(Window& window, const std::filesystem::path& resources, const StartProblem& problem) {
    // The game may have been asked for a window larger than the screen, but this must be read whole.
    window.fitOnScreen();
    StartNotice notice(window.graphics(), resources, problem, languageFromCode(localeLanguage()));
    for (Millis last = window.now(); !notice.closed();) {
        window.present([&] { notice.draw(); });
        window.waitForFrame(250ms);
        for (const TimedInput& event : window.takeInput()) notice.handle(event.input);
        const Millis now = window.now();
        notice.advance(now - last);
        notice.endFrame();
        last = now;
    }
    return notice.endsGame();
}

}  // namespace kestan2
