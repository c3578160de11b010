#include <cstdio>

#include "app/desktop_app.h"
#include "engine/log.h"
#include "platform/openal_audio.h"

int main(int argc, char** argv) {
    using namespace kestan2;
    const auto config = readConfig(argc, argv);
    if (const auto* early = std::get_if<EarlyExit>(&config)) {
        std::fprintf(early->status == 0 ? stdout : stderr, "%s\n", early->message.c_str());
        return early->status;
    }
    try {
        const auto audio = openAudio();
        DesktopApp(std::get<Config>(config), *audio).loop().run();
        return 0;
    } catch (const std::exception& error) {
        logLine(std::string("kestan2: ") + error.what());
        return 1;
    }
}
