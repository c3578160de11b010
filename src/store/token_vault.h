#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestan2 {

// Keeps access tokens out of the store in the clear, with AES-256-GCM. The key is made when it is first
// needed, in a file that only the user can read.
class TokenVault {
public:
    explicit TokenVault(std::filesystem::path keyFile) : keyFile_(std::move(keyFile)) {}

    // An empty token stays empty. Gives nothing when no key can be had.
    std::optional<std::string> protect(std::string_view token) const;
    // A token that was never protected comes back as it is. One that has been tampered with, or whose key
    // is lost, comes back empty, so that the player is asked to sign in again.
    std::string reveal(std::string_view stored) const;

private:
    std::filesystem::path keyFile_;
};

}  // namespace kestan2
