#pragma once

#include "engine/native_module.h"
#include "engine/scene.h"
#include "screens/lib_progressbar.h"

namespace kestan2 {

struct Game;

// Stands before the title on Android, until the native module has brought the gun images and verified them.
class DownloadScene : public Scene {
public:
    DownloadScene(Game& game, Node view);

private:
    void doDownload();
    void showState(const DownloadEvent& event) const;
    void showProgress(const DownloadEvent& event);
    void finish();

    Game& game_;
    Node view_;
    // All that shows. Its removal also ends the module's events.
    Node panel_;
    Node stateLine_;
    Node percentLine_;
    ProgressBar& bar_;
    Node image_;
};

}  // namespace kestan2
