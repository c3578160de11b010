#pragma once

#include <filesystem>
#include <optional>

#include "catalogue/language.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "store/db.h"

namespace kestan2 {

// Why the game cannot start, in words for the player. Whatever stopped it, nothing has been changed. Or what
// the player must know before it plays on, or why it has stopped saving.
struct StartProblem {
    // Which the notice's title says.
    enum class Kind { cannotStart, beforePlaying, stoppedSaving };

    Localised headline;
    // The file or directory at fault.
    std::filesystem::path file;
    Localised cause;
    // The last line, in place of the one that nothing has been changed: where the game plays on once it is
    // closed, or where it ends.
    std::optional<Localised> lastLine;
    Kind kind = Kind::cannotStart;
};

StartProblem problemOf(const DirectoryError& error);
StartProblem problemOf(const IdentityFileError& error);
StartProblem problemOf(const StoreError& error);
// That no lock keeps a second copy of the game out of `folder`, where the game plays on.
StartProblem unlockedWarning(const std::filesystem::path& folder);
// That another copy of the game has taken over the saves in `folder` as this one played, which saves nothing
// more there and ends.
StartProblem takenOverNotice(const std::filesystem::path& folder);

// The window that tells the player why the game cannot start, what to know before it plays on, or why it has
// stopped saving. It needs
// only the baked pictures, because nothing of the game's, not even the language setting in the store, can be
// had.
class StartNotice {
public:
    StartNotice(Graphics& graphics, std::filesystem::path resources, const StartProblem& problem,
                Language language);

    void handle(const Input& input);
    void advance(Millis time) { clock_.advance(time); }
    void endFrame() { stage_.endFrame(); }
    void draw() const { stage_.draw(); }

    // The player has closed it: with its button, Return or Escape, or by closing the window.
    bool closed() const { return closed_; }
    // By closing the window, or the system has asked the game to end.
    bool endsGame() const { return endsGame_; }
    Stage& stage() { return stage_; }

private:
    Clock clock_;
    Stage stage_;
    std::optional<Key> keyHeld_;
    bool closed_ = false;
    bool endsGame_ = false;
};

// Shows the notice in the window, in the language of the user's locale, until the player closes it. Gives
// true when that ends the game.
bool showStartNotice(Window& window, const std::filesystem::path& resources, const StartProblem& problem);

}  // namespace kestan2
