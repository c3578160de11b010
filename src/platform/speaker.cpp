#include "platform/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "platform/real_time.h"

namespace kestan2::platform {
namespace {

// Under 6 ms.
constexpr Uint16 periodFrames = 256;

// The sound libraries print a page of complaints while they look for a device that is not there.
class MutedConsole {
public:
    MutedConsole() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;
    ~MutedConsole() {
        dup2(console_, STDERR_FILENO);
        close(console_);
    }

private:
    int console_ = dup(STDERR_FILENO);
};

}  // namespace

void Speaker::pull(void* speaker, Uint8* bytes, int length) {
    auto& self = *static_cast<Speaker*>(speaker);
    // SDL starts its thread at the highest ordinary priority, and a shot would still wait for the turns of
    // other work on a busy machine. It is the one thread of the game in real time, and it only mixes sounds
    // that are already decoded, a few milliseconds of them at a time. Where the system refuses, it stays as
    // SDL left it, and hands that priority on to no thread.
    if (!std::exchange(self.raised_, true)) runInRealTime();
    self.source_({reinterpret_cast<float*>(bytes), length / sizeof(float)});
}

Speaker::Speaker(int rate, Source source) : source_(std::move(source)) {
    const SDL_AudioSpec format{.freq = rate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = periodFrames,
                               .callback = pull,
                               .userdata = this};
    const MutedConsole muted;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "KESTAN2");
    if (audio_.emplace(SDL_INIT_AUDIO).started()) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (device_ == 0) throw std::runtime_error("no sound device");
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device_);
}

}  // namespace kestan2::platform
