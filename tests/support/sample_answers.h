#pragma once

#include <string>
#include <vector>

namespace kestan2 {

struct SampleAnswer {
    std::string urlPart;
    std::string body;
};

// A good answer to each request of the web APIs whose answer the game reads.
const std::vector<SampleAnswer>& sampleAnswers();

}  // namespace kestan2
