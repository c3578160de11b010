#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The little of HTTP that fetching a bundle over a plain connection needs.
namespace kestan2::libupdata {

// Nothing unless the whole text is a number from 0 to a terabyte.
std::optional<std::int64_t> byteCount(std::string_view text);

struct Location {
    // It may end in ":" and a port.
    std::string host;
    std::string path;

    // Whether it can go into a request as it is.
    bool valid() const;
    std::string hostName() const { return host.substr(0, host.find(':')); }
    // 0 for one that is no port.
    std::uint16_t port() const;
    // Where a redirect leads. Only a plain HTTP address or a path gives a valid one.
    Location follow(std::string_view target) const;
};

// `range` is such as "0-400", or empty for the whole.
std::string requestText(const Location& location, std::string_view range);

struct ResponseHeader {
    // 0 when the first line is no status line.
    int status = 0;
    // By their names in lower case.
    std::map<std::string, std::string> fields;
};

ResponseHeader readHeader(std::string_view text);

}  // namespace kestan2::libupdata
