#pragma once

#include "bake/sound/samples.h"

namespace kestan2::bake::sound {

enum class Pass { low, band, high };

// A two-pole state-variable filter. It stays stable while it is retuned, so it can sweep.
class Filter {
public:
    static constexpr double flat = 0.707;

    Filter(Pass pass, double hz, double q = flat);

    void tune(double hz);
    float operator()(double input);

private:
    Pass pass_;
    double damping_;
    double slope_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

Samples filtered(Samples samples, Pass pass, double hz, double q = Filter::flat);

// As long as both together.
Samples convolved(const Samples& first, const Samples& second);

}  // namespace kestan2::bake::sound
