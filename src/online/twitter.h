#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/clock.h"
#include "engine/network.h"
#include "engine/phone.h"
#include "engine/random.h"
#include "online/addresses.h"
#include "online/oauth.h"
#include "store/db.h"

namespace kestan2 {

// Told how a post has ended. A sign-in that succeeds tells nothing, and posts nothing.
struct ShareDelegate {
    Action twitterSuccess;
    Action twitterFailed;
    Action twitterCancel;
};

// Splits "a=1&b=2" into its keys and values, without decoding them. The first separator follows a key, and
// the second a value.
std::map<std::string, std::string> responseToTable(std::string_view text,
                                                   std::pair<char, char> separators = {'=', '&'});
// The pieces that follow each separator.
std::vector<std::string> responseToTable(std::string_view text, char separator);

// Posts a text with a picture to the microblog, on the player's behalf.
class Twitter {
public:
    // All of these must outlive it.
    struct Needs {
        Clock& clock;
        Network& network;
        Phone& phone;
        const Calendar& calendar;
        Random& random;
        Db& db;
        const Addresses& addresses;
    };

    // Shows an alert when the game has no key at the service.
    explicit Twitter(const Needs& needs);

    // Signs the player in instead when there is no access token yet.
    void tweet(const ShareDelegate& delegate, const std::string& text, const std::string& jpeg);

private:
    void post(const ShareDelegate& delegate, const std::string& text, const std::string& jpeg);
    void signIn(const ShareDelegate& delegate);
    void openAuthorisationPage(const ShareDelegate& delegate);
    bool mayLoad(const ShareDelegate& delegate, std::string_view address);
    void fetchToken(const HttpRequest& request, const ShareDelegate& delegate,
                    std::function<void(const oauth::Credentials&)> onToken);
    HttpRequest signedPost(const std::string& url, oauth::Credentials token, oauth::Parameters protocol = {});
    std::string randomText();

    Needs needs_;
    const Microblog& service_;
    oauth::Credentials consumer_;
    oauth::Credentials access_;
    // Held only while the authorisation page is open.
    oauth::Credentials requestToken_;
    Lifetime signingIn_;
};

}  // namespace kestan2
