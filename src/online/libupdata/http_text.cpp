#include "online/libupdata/http_text.h"

#include <fmt/core.h>

#include "engine/text.h"

namespace kestan2::libupdata {

std::optional<std::int64_t> byteCount(std::string_view text) {
    return numberWithin<std::int64_t>(text, 0, 1LL << 40);
}

bool Location::valid() const {
    const std::string both = host + path;
    return !hostName().empty() && port() != 0 && path.starts_with('/') && !hasControlCharacter(both) &&
           both.find(' ') == both.npos;
}

std::uint16_t Location::port() const {
    const auto colon = host.find(':');
    const std::int64_t number = colon == host.npos ? 80 : byteCount(host.substr(colon + 1)).value_or(0);
    return number > 65535 ? 0 : static_cast<std::uint16_t>(number);
}

Location Location::follow(std::string_view target) const {
    constexpr std::string_view scheme = "http://";
    if (!target.starts_with(scheme)) return {host, std::string(target)};
    target.remove_prefix(scheme.size());
    const auto slash = target.find('/');
    return {std::string(target.substr(0, slash)),
            std::string(slash == target.npos ? "/" : target.substr(slash))};
}

std::string requestText(const Location& location, std::string_view range) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: Close\r\n{}\r\n", location.path,
                       location.host, range.empty() ? "" : fmt::format("Range: bytes={}\r\n", range));
}

ResponseHeader readHeader(std::string_view text) {
    ResponseHeader header;
    constexpr std::size_t statusAt = std::string_view("HTTP/1.1 ").size();
    if (!text.starts_with("HTTP/1.") || text.size() < statusAt) return header;
    header.status = static_cast<int>(byteCount(text.substr(statusAt, 3)).value_or(0));

    for (const std::string_view line : split(text, "\r\n")) {
        const auto colon = line.find(':');
        if (colon == line.npos) continue;
        header.fields[lowerCase(trimmed(line.substr(0, colon)))] = trimmed(line.substr(colon + 1));
    }
    return header;
}

}  // namespace kestan2::libupdata
