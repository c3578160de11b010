#pragma once

#include <string>

#include "bake/sound/samples.h"

// Things that are struck and rubbed. Both drive the same partials, so a slide sounds like the same piece of
// steel whether it runs along its rails or slams home.
namespace kestan2::bake::sound {

// A part that rings, with inharmonic partials from `lowest` to `highest`.
struct Body {
    double lowest = 1000;
    double highest = 12000;
    int partials = 36;
    // The time constant of the lowest partial. Higher ones die sooner.
    double ring = 15;
    // From 0 to 1: the share of the sound that is too dense to be heard as partials.
    double noise = 0.5;
    // A tube that is not quite round has each partial twice, up to this share apart, and the pairs beat.
    double split = 0;
};

class Resonator {
public:
    // `random` places the partials. `size` is 1 for the body as described; a larger one is deeper.
    Resonator(const Body& body, double size, Random random);

    // Where a part is touched decides how strongly each partial answers; `random` chooses that.
    Samples excite(const Samples& force, Random& random) const;

private:
    struct Partial {
        double hz;
        double ring;
        double gain;
    };

    Body body_;
    std::vector<Partial> partials_;
};

struct Strike {
    std::string body;
    // How long the two things touch: 0.05 for steel on steel, 1 for the heel of a hand. Longer is duller.
    double contact = 0.06;
    // How long the parts chatter before they settle.
    double chatter = 3;
};

struct Scrape {
    std::string body;
    double length = 100;
    // Where in its length the stroke is fastest, from 0 to 1.
    double fastest = 0.6;
    // How many burrs the parts ride over in a second at that speed. Few rasp, many hiss.
    double grain = 900;
};

Samples forceOf(const Strike& strike, Random& random);
Samples forceOf(const Scrape& scrape, Random& random);

}  // namespace kestan2::bake::sound
