#pragma once

#include <string>

namespace kestan2 {

// What the machine tells of itself.
struct Device {
    std::string platformName = "Linux";
    std::string id;
    // ISO 639 and ISO 3166 codes of the locale; the country may be empty.
    std::string language = "en";
    std::string country;

    bool isAndroid() const { return platformName == "Android"; }
    bool isiPhone() const { return platformName == "iPhone OS"; }
    bool isSimulator() const { return platformName == "Mac OS X" || platformName == "Win"; }
};

// The services of the machine beyond drawing, sound and the network.
class Phone {
public:
    virtual ~Phone() = default;

    virtual void vibrate() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepAwake(bool awake) = 0;
    // The bytes that the app has allocated.
    virtual std::size_t memoryInUse() const = 0;

    virtual void initLeaderboard(const std::string& provider) = 0;
    // False when the score did not reach a leaderboard.
    virtual bool postScore(const std::string& category, double score) = 0;
};

}  // namespace kestan2
