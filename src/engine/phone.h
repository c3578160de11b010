#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/social_network.h"

namespace kestan2 {

// What the machine tells of itself.
struct Device {
    std::string platformName = "Linux";
    std::string id;
    // The secret of this device's public name in online matches, made at random once. Without it the name
    // could be worked out from a known identifier.
    std::string nameKey;
    // ISO 639 and ISO 3166 codes of the locale; the country may be empty.
    std::string language = "en";
    std::string country;

    bool isAndroid() const { return platformName == "Android"; }
    bool isiPhone() const { return platformName == "iPhone OS"; }
    bool isSimulator() const { return platformName == "Mac OS X" || platformName == "Win"; }
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

struct Mail {
    std::string subject;
    std::string body;
    // Attached to it.
    std::filesystem::path image;
};

// Asked before a web popup loads an address. False refuses it and closes the popup.
using WebPopupListener = std::function<bool(const std::string& address)>;

// The services of the machine beyond drawing, sound and the network.
class Phone {
public:
    virtual ~Phone() = default;

    virtual void vibrate() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepAwake(bool awake) = 0;
    virtual void hideStatusBar() = 0;

    // Waits for the player, and gives the index of the button. Nothing when none was pressed.
    virtual std::optional<int> showAlert(const Alert& alert) = 0;
    // False when the popup cannot be shown.
    [[nodiscard]] virtual bool showWebPopup(const Rect& area, const std::string& url,
                                            WebPopupListener listener) = 0;
    [[nodiscard]] virtual bool showMailPopup(const Mail& mail) = 0;
    virtual SocialNetwork& socialNetwork() = 0;
    // The bytes that the app has allocated.
    virtual std::size_t memoryInUse() const = 0;

    virtual void initLeaderboard(const std::string& provider) = 0;
    // False when the score did not reach a leaderboard.
    virtual bool postScore(const std::string& category, double score) = 0;
};

}  // namespace kestan2
