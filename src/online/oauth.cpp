#include "online/oauth.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>

#include "engine/text.h"

namespace kestan2::oauth {
namespace {

Parameters protocolParameters(const Request& request) {
    Parameters all{{"oauth_consumer_key", request.consumer.token},
                   {"oauth_signature_method", "HMAC-SHA1"},
                   {"oauth_timestamp", std::to_string(request.timestamp)},
                   {"oauth_nonce", request.nonce}};
    if (!request.token.token.empty()) all.emplace_back("oauth_token", request.token.token);
    all.insert(all.end(), request.protocol.begin(), request.protocol.end());
    return all;
}

Parameters queryParameters(std::string_view url) {
    Parameters all;
    const auto mark = url.find('?');
    if (mark == url.npos) return all;
    for (const std::string& field : split(url.substr(mark + 1), "&")) {
        const auto equals = field.find('=');
        all.emplace_back(url_decode(field.substr(0, equals)),
                         equals == field.npos ? "" : url_decode(field.substr(equals + 1)));
    }
    return all;
}

// Without the query and a default port, and with the scheme and the host in lower case.
std::string baseUri(std::string_view url) {
    url = url.substr(0, url.find('?'));
    const auto slash = std::min(url.find('/', url.find("//") + 2), url.size());
    std::string origin = lowerCase(url.substr(0, slash));
    if (origin.ends_with(origin.starts_with("https:") ? ":443" : ":80")) origin.erase(origin.rfind(':'));
    return origin + std::string(slash == url.size() ? "/" : url.substr(slash));
}

std::string signature(const Request& request) {
    const std::string key = encode(request.consumer.secret) + "&" + encode(request.token.secret);
    const std::string text = baseString(request);
    std::array<unsigned char, 20> digest{};
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), nullptr);
    std::array<unsigned char, 29> base64{};
    const int length = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(digest.size()));
    return {base64.begin(), base64.begin() + length};
}

}  // namespace

std::string encode(std::string_view text) {
    return percentEncode(text, "-._~");
}

std::string baseString(const Request& request) {
    Parameters coded;
    for (const Parameters& source :
         {queryParameters(request.url), request.form, protocolParameters(request)}) {
        for (const auto& [key, value] : source) coded.emplace_back(encode(key), encode(value));
    }
    std::ranges::sort(coded);

    std::string joined;
    for (const auto& [key, value] : coded) {
        joined += fmt::format("{}{}={}", joined.empty() ? "" : "&", key, value);
    }
    return fmt::format("{}&{}&{}", request.method, encode(baseUri(request.url)), encode(joined));
}

std::string authorization(const Request& request) {
    std::string header = "OAuth ";
    for (const auto& [key, value] : protocolParameters(request)) {
        header += fmt::format(R"({}="{}", )", key, encode(value));
    }
    return header + fmt::format(R"(oauth_signature="{}")", encode(signature(request)));
}

}  // namespace kestan2::oauth
