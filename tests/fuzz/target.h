#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kestan2::fuzz {

// One way in which bytes from outside reach the game.
class Target {
public:
    virtual ~Target() = default;

    // Good inputs to start from.
    virtual std::vector<std::string> seeds() = 0;
    // Whatever the bytes are, it must return without a crash or a failed expectation.
    virtual void feed(const std::string& bytes) = 0;
    // How many inputs it gets through in about a second.
    virtual int briefRun() const { return 1000; }
};

std::unique_ptr<Target> answerTarget();
std::unique_ptr<Target> bundleTarget();
std::unique_ptr<Target> datagramTarget();
std::unique_ptr<Target> downloadTarget();
std::unique_ptr<Target> matchTarget();
std::unique_ptr<Target> pictureTarget();

inline const std::map<std::string, std::unique_ptr<Target> (*)()> targets{
    {"answer", answerTarget},     {"bundle", bundleTarget}, {"datagram", datagramTarget},
    {"download", downloadTarget}, {"match", matchTarget},   {"picture", pictureTarget}};

}  // namespace kestan2::fuzz
