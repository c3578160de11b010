#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The signing of requests by OAuth 1.0 (RFC 5849), with HMAC-SHA1.
namespace kestan2::oauth {

// Keys and values as they are, without any coding.
using Parameters = std::vector<std::pair<std::string, std::string>>;

struct Credentials {
    std::string token;
    std::string secret;

    bool complete() const { return !token.empty() && !secret.empty(); }
};

struct Request {
    std::string method = "POST";
    // Its query is signed too.
    std::string url;
    // The fields of a form-coded body. Those of a multipart body are not signed.
    Parameters form;
    Credentials consumer;
    // Empty when asking for a request token.
    Credentials token;
    std::int64_t timestamp = 0;
    std::string nonce;
    // Such as "oauth_callback" and "oauth_verifier".
    Parameters protocol;
};

std::string encode(std::string_view text);
std::string baseString(const Request& request);
// The value of the "Authorization" header, with the signature.
std::string authorization(const Request& request);

}  // namespace kestan2::oauth
