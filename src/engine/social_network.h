#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/network.h"

namespace kestan2 {

struct SocialEvent {
    enum class Type { session, request, dialog };

    Type type = Type::session;
    // Of a session: "login", "loginFailed", "loginCancelled" or "logout".
    std::string phase;
    // Of a request or a dialog.
    HttpResponse response;
};

struct SocialRequest {
    std::string path;
    HttpRequest::Method method = HttpRequest::Method::get;
    std::string message;
    std::filesystem::path picture;
};

// The player's account at the social network.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    // The listener hears how the login ends, and the answers to the requests after it.
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       std::function<void(const SocialEvent&)> listener) = 0;
    virtual void request(const SocialRequest& request) = 0;
    virtual void logout() = 0;
};

}  // namespace kestan2
