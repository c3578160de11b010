#include "screens/lib_progressbar.h"

#include <algorithm>

namespace kestan2 {
namespace {

// The share of a block and its gap that is the gap.
constexpr float gap = 0.25;
constexpr int highlightLength = 4;

}  // namespace

ProgressBar::ProgressBar(Node group, const ProgressBarStyle& style)
    : group_(std::move(group)), style_(style) {
    const float pitch = style.size.x / (static_cast<float>(style.blockCount) - gap);
    for (int index = 0; index < style.blockCount; ++index) {
        const Vec2 corner{pitch * static_cast<float>(index) - style.size.x / 2, -style.size.y / 2};
        blocks_.push_back(group_.addRect({corner, {pitch * (1 - gap), style.size.y}}, style.cOff));
    }
}

void ProgressBar::setProgress(double fraction) {
    visibleBlocks_ =
        fraction > 0 ? std::max(1, static_cast<int>(std::min(fraction, 1.0) * style_.blockCount)) : 0;
    paint();
}

void ProgressBar::animate(bool running) {
    if (running == progressTimer_.running()) return;
    progressTimer_.cancel();
    if (running) {
        progressTimer_ = group_.scope().every(50ms, [this] {
            if (++head_ > visibleBlocks_ + highlightLength) head_ = 1;
            paint();
        });
    }
    paint();
}

void ProgressBar::destroy() {
    animate(false);
    group_.removeChildren();
}

// The highlight is two bright edges between blocks, so the blocks at its ends fade towards it.
void ProgressBar::paint() const {
    const auto edgeBefore = [this](int number) {
        const bool lit = progressTimer_.running() && (number == head_ - 2 || number == head_ - 1);
        return lit ? style_.cHighlighted : style_.cNormal;
    };
    int number = 0;
    for (const Node& block : blocks_) {
        const bool filled = ++number <= visibleBlocks_;
        block.setColor(filled ? edgeBefore(number) : style_.cOff);
        block.setGradient(filled ? edgeBefore(number + 1) : style_.cOff);
    }
}

ProgressBar& createProgressBar(const Node& parent, Vec2 centre, const ProgressBarStyle& style) {
    return parent.own<ProgressBar>(parent.addGroup().setId("progressBar").moveTo(centre), style);
}

}  // namespace kestan2
