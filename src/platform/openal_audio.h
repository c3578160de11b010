#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio.h"

namespace kestan2 {

// Plays through the machine's sound device. Where there is none, it says so once and is silent.
std::unique_ptr<Audio> openAudio();

// The same mixing with no device behind it: sound moves on only as far as it is rendered.
class LoopbackAudio : public Audio {
public:
    static constexpr int rate = 44100;

    // The next frames of the mix, left and right in turn.
    virtual std::vector<float> render(std::size_t frames) = 0;
};

std::unique_ptr<LoopbackAudio> openLoopbackAudio();

}  // namespace kestan2
