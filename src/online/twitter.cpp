#include "online/twitter.h"

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/text.h"

namespace kestan2 {
namespace {

constexpr Rect popupArea{{0, 0}, {320, 480}};

// A longer host or file name that merely begins alike is another page.
bool isPage(std::string_view address, std::string_view page) {
    if (!address.starts_with(page)) return false;
    address.remove_prefix(page.size());
    if (address.starts_with('/')) address.remove_prefix(1);
    return address.empty() || address.starts_with('?') || address.starts_with('#');
}

std::string_view queryOf(std::string_view address) {
    address = address.substr(0, address.find('#'));
    const auto mark = address.find('?');
    return mark == address.npos ? "" : address.substr(mark + 1);
}

std::string formData(std::string_view boundary, std::string_view text, std::string_view jpeg) {
    return fmt::format(
        "--{0}\r\nContent-Disposition: form-data; name=\"status\"\r\n\r\n{1}\r\n"
        "--{0}\r\nContent-Disposition: form-data; name=\"media[]\"; filename=\"screencapture.jpg\"\r\n"
        "Content-Type: image/jpeg\r\n\r\n{2}\r\n"
        "--{0}--\r\n",
        boundary, text, jpeg);
}

}  // namespace

std::map<std::string, std::string> responseToTable(std::string_view text, std::pair<char, char> separators) {
    std::map<std::string, std::string> table;
    for (const std::string& pair : split(text, {&separators.second, 1})) {
        const auto keyEnd = pair.find(separators.first);
        if (keyEnd != pair.npos) table[pair.substr(0, keyEnd)] = pair.substr(keyEnd + 1);
    }
    return table;
}

std::vector<std::string> responseToTable(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        text.remove_prefix(at + 1);
        pieces.emplace_back(text.substr(0, text.find(separator)));
    }
    return pieces;
}

Twitter::Twitter(const Needs& needs)
    : needs_(needs),
      service_(needs.addresses.microblog),
      consumer_{service_.consumer_key, service_.consumer_secret},
      signingIn_(needs.clock) {
    if (consumer_.complete()) return;
    const auto button = needs_.phone.showAlert(
        {.title = "Error",
         .message = "To develop for Twitter, you need to get an API key and application secret. This is "
                    "available from Twitter's website.",
         .buttons = {"Learn More", "Cancel"}});
    if (button == 0 && !service_.developerPage.empty()) needs_.phone.openUrl(service_.developerPage);
}

void Twitter::tweet(const ShareDelegate& delegate, const std::string& text, const std::string& jpeg) {
    const ConfigRow config = needs_.db.getConfig();
    const oauth::Credentials stored{config.twitter_access_token, config.twitter_access_token_secret};
    if (stored.complete()) access_ = stored;

    if (!consumer_.complete()) return delegate.twitterFailed();
    access_.complete() ? post(delegate, text, jpeg) : signIn(delegate);
}

void Twitter::post(const ShareDelegate& delegate, const std::string& text, const std::string& jpeg) {
    const std::string boundary = randomText();
    HttpRequest request = signedPost(needs_.addresses.gameApiBase + "/api/", access_);
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
    request.body = formData(boundary, text, jpeg);

    needs_.network.request(request, [delegate](const HttpResponse& response) {
        // A refusal may quote the signed request, token and all.
        logLine("Tweet response: " +
                (response.succeeded() ? response.body : std::to_string(response.status)));
        response.succeeded() ? delegate.twitterSuccess() : delegate.twitterFailed();
    });
}

void Twitter::signIn(const ShareDelegate& delegate) {
    if (service_.webURL.empty()) return delegate.twitterFailed();
    signingIn_.restart();
    fetchToken(signedPost(service_.requestTokenUrl, {}, {{"oauth_callback", service_.webURL}}), delegate,
               [this, delegate](const oauth::Credentials& token) {
                   requestToken_ = token;
                   openAuthorisationPage(delegate);
               });
}

void Twitter::openAuthorisationPage(const ShareDelegate& delegate) {
    const auto listener = [this, delegate, signIn = signingIn_.scope()](const std::string& address) {
        return signIn.alive() && mayLoad(delegate, address);
    };
    const std::string page = service_.authorizeUrl + "?oauth_token=" + oauth::encode(requestToken_.token);
    if (!needs_.phone.showWebPopup(popupArea, page, listener)) delegate.twitterFailed();
}

bool Twitter::mayLoad(const ShareDelegate& delegate, std::string_view address) {
    if (!isPage(address, service_.webURL)) return true;
    auto query = responseToTable(queryOf(address));
    const bool declined = !query.contains("oauth_token");
    if (!declined && url_decode(query["oauth_token"]) != requestToken_.token) return true;

    signingIn_.restart();
    const oauth::Credentials requestToken = std::exchange(requestToken_, {});
    if (declined) {
        delegate.twitterCancel();
        return false;
    }
    const oauth::Parameters verifier{{"oauth_verifier", url_decode(query["oauth_verifier"])}};
    fetchToken(signedPost(service_.accessTokenUrl, requestToken, verifier), delegate,
               [this](const oauth::Credentials& token) {
                   access_ = token;
                   needs_.db.getConfigTwitterToken(token.token, token.secret);
               });
    return false;
}

void Twitter::fetchToken(const HttpRequest& request, const ShareDelegate& delegate,
                         std::function<void(const oauth::Credentials&)> onToken) {
    const auto read = [delegate, onToken = std::move(onToken)](const HttpResponse& response) {
        auto answer = responseToTable(trimmed(response.body));
        const oauth::Credentials token{url_decode(answer["oauth_token"]),
                                       url_decode(answer["oauth_token_secret"])};
        response.succeeded() && token.complete() ? onToken(token) : delegate.twitterFailed();
    };
    needs_.network.request(request, signingIn_.scope().guard(read));
}

HttpRequest Twitter::signedPost(const std::string& url, oauth::Credentials token,
                                oauth::Parameters protocol) {
    const std::string authorization = oauth::authorization({.url = url,
                                                            .consumer = consumer_,
                                                            .token = std::move(token),
                                                            .timestamp = needs_.calendar.secondsSinceEpoch(),
                                                            .nonce = randomText(),
                                                            .protocol = std::move(protocol)});
    return {.method = HttpRequest::Method::post, .url = url, .headers = {{"Authorization", authorization}}};
}

std::string Twitter::randomText() {
    const auto first = needs_.random.bits();
    return fmt::format("{:016x}{:016x}", first, needs_.random.bits());
}

}  // namespace kestan2
