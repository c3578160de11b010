#pragma once

#include <vector>

#include "engine/node.h"

namespace kestan2 {

struct ProgressBarStyle {
    Vec2 size;
    int blockCount = 60;
    Color cNormal{0, 44, 44};
    Color cHighlighted = colors::teal;
    Color cOff{0, 20, 20};
};

// A row of blocks that fills from the left, with a highlight that runs along the filled ones.
class ProgressBar {
public:
    // Builds the blocks into `group`, about its origin.
    ProgressBar(Node group, const ProgressBarStyle& style);

    // Any progress at all fills a block.
    void setProgress(double fraction);
    void animate(bool running);
    // The empty group stays.
    void destroy();

private:
    void paint() const;

    Node group_;
    ProgressBarStyle style_;
    std::vector<Node> blocks_;
    int visibleBlocks_ = 0;
    // The number, from 1, of the block that the highlight's front has reached.
    int head_ = 0;
    Step progressTimer_;
};

// The bar lives as long as `parent`.
ProgressBar& createProgressBar(const Node& parent, Vec2 centre, const ProgressBarStyle& style);

}  // namespace kestan2
