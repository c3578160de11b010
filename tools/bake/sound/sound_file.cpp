#include "bake/sound/sound_file.h"

#include <sndfile.hh>
#include <stdexcept>

#include "bake/files.h"

namespace kestan2::bake::sound {
namespace {

int formatOf(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (file.extension() == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_CAF | SF_FORMAT_PCM_16;
}

}  // namespace

void writeSoundFile(const std::filesystem::path& file, std::span<const Samples> channels) {
    Samples interleaved;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& channel : channels) interleaved.push_back(channel[i]);
    }
    writeWhole(file, [&](const std::filesystem::path& temporary) {
        SndfileHandle handle(temporary.string(), SFM_WRITE, formatOf(file), static_cast<int>(channels.size()),
                             sampleRate);
        // Sharp attacks are what lossy codecs do worst, so they get plenty of bits.
        double compression = 0.2;
        if (file.extension() != ".caf") {
            handle.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
        }
        if (handle.write(interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved)) {
            throw std::runtime_error("cannot write " + file.string() + ": " + handle.strError());
        }
    });
}

}  // namespace kestan2::bake::sound
