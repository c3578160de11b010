#include "bake/sound/filter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>

namespace kestan2::bake::sound {
namespace {

using Complex = std::complex<float>;

// A radix-2 Fourier transform of one size. The forward pass leaves its bins in bit-reversed order and the
// inverse takes them so: a convolution does not mind, and the shuffle is saved.
class Fourier {
public:
    explicit Fourier(std::size_t size) : turns_(size / 2) {
        for (std::size_t i = 0; i < turns_.size(); ++i) {
            turns_[i] = std::polar(1.0, -fullTurn * static_cast<double>(i) / static_cast<double>(size));
        }
    }

    std::vector<Complex> forward(std::span<const float> samples) const {
        std::vector<Complex> bins(turns_.size() * 2);
        std::ranges::copy(samples, bins.begin());
        for (std::size_t half = turns_.size(); half > 0; half /= 2) {
            butterflies(bins, half, [](Complex& a, Complex& b, Complex turn) {
                const Complex difference = a - b;
                a += b;
                b = difference * turn;
            });
        }
        return bins;
    }

    Samples inverse(std::vector<Complex> bins) const {
        for (std::size_t half = 1; half < bins.size(); half *= 2) {
            butterflies(bins, half, [](Complex& a, Complex& b, Complex turn) {
                const Complex turned = b * std::conj(turn);
                b = a - turned;
                a += turned;
            });
        }
        Samples samples(bins.size());
        for (std::size_t i = 0; i < bins.size(); ++i) {
            samples[i] = bins[i].real() / static_cast<float>(bins.size());
        }
        return samples;
    }

private:
    void butterflies(std::vector<Complex>& bins, std::size_t half, auto combine) const {
        const std::size_t stride = turns_.size() / half;
        for (std::size_t start = 0; start < bins.size(); start += 2 * half) {
            for (std::size_t i = 0; i < half; ++i) {
                combine(bins[start + i], bins[start + i + half], turns_[i * stride]);
            }
        }
    }

    std::vector<Complex> turns_;
};

}  // namespace

Filter::Filter(Pass pass, double hz, double q) : pass_(pass), damping_(1 / q) {
    tune(hz);
}

void Filter::tune(double hz) {
    slope_ = std::tan(std::numbers::pi * std::min(hz / sampleRate, 0.47));
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

float Filter::operator()(double input) {
    const double high = (input - (slope_ + damping_) * band_ - low_) * scale_;
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return static_cast<float>(pass_ == Pass::low ? low : pass_ == Pass::high ? high : band * damping_);
}

Samples filtered(Samples samples, Pass pass, double hz, double q) {
    std::ranges::transform(samples, samples.begin(), Filter(pass, hz, q));
    return samples;
}

Samples convolved(const Samples& first, const Samples& second) {
    if (first.size() < second.size()) return convolved(second, first);
    const std::size_t size = std::bit_ceil(2 * second.size());
    const std::size_t block = size - second.size();
    const Fourier fourier(size);
    const std::vector<Complex> response = fourier.forward(second);

    Samples result;
    for (std::size_t start = 0; start < first.size(); start += block) {
        auto bins = fourier.forward(std::span(first).subspan(start, std::min(block, first.size() - start)));
        std::ranges::transform(bins, response, bins.begin(), std::multiplies());
        mix(result, fourier.inverse(std::move(bins)), msAt(start));
    }
    result.resize(first.size() + second.size());
    return result;
}

}  // namespace kestan2::bake::sound
