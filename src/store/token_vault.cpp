#include "store/token_vault.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/files.h"

namespace kestan2 {
namespace {

// A protected token is this mark and, in hexadecimal, the nonce, the tag and the cipher text.
constexpr std::string_view mark = "aes256gcm:";
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
constexpr int headSize = nonceSize + tagSize;

using Key = std::array<unsigned char, 32>;
using Bytes = std::vector<unsigned char>;

enum class Direction { decrypt = 0, encrypt = 1 };

std::optional<Key> readKey(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = PlainFile(file).read(0, Key().size());
    if (!bytes || bytes->size() != Key().size()) return std::nullopt;
    Key key{};
    std::ranges::copy(*bytes, key.begin());
    return key;
}

std::optional<Key> makeKey(const std::filesystem::path& file) {
    Key key{};
    if (RAND_bytes(key.data(), key.size()) != 1) return std::nullopt;
    // The remains of an unusable key go first: a new file is the only way to be sure of its permissions.
    ::unlink(file.c_str());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) return std::nullopt;
    const bool written =
        ::write(descriptor, key.data(), key.size()) == std::ssize(key) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    return written ? std::optional(key) : std::nullopt;
}

// Turns the text after the head in place. Encrypting writes the tag; decrypting fails unless it matches.
bool crypt(Bytes& message, const Key& key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    unsigned char* nonce = message.data();
    unsigned char* tag = nonce + nonceSize;
    unsigned char* text = tag + tagSize;
    int length = static_cast<int>(message.size()) - headSize;
    if (cipher == nullptr ||
        EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, key.data(), nonce,
                          static_cast<int>(direction)) != 1 ||
        EVP_CipherUpdate(cipher, text, &length, text, length) != 1) {
        return false;
    }
    const auto finish = [&] { return EVP_CipherFinal_ex(cipher, text, &length) == 1; };
    const auto moveTag = [&](int way) { return EVP_CIPHER_CTX_ctrl(cipher, way, tagSize, tag) == 1; };
    return direction == Direction::encrypt ? finish() && moveTag(EVP_CTRL_GCM_GET_TAG)
                                           : moveTag(EVP_CTRL_GCM_SET_TAG) && finish();
}

// Gives no bytes for a text that is not hexadecimal.
Bytes fromHex(const std::string& hex) {
    Bytes bytes(hex.size() / 2);
    if (OPENSSL_hexstr2buf_ex(bytes.data(), bytes.size(), nullptr, hex.c_str(), '\0') != 1) bytes.clear();
    return bytes;
}

}  // namespace

std::optional<std::string> TokenVault::protect(std::string_view token) const {
    if (token.empty()) return "";
    std::optional<Key> key = readKey(keyFile_);
    if (!key) key = makeKey(keyFile_);
    Bytes message(headSize + token.size());
    token.copy(reinterpret_cast<char*>(message.data() + headSize), token.size());
    if (!key || RAND_bytes(message.data(), nonceSize) != 1 || !crypt(message, *key, Direction::encrypt)) {
        return std::nullopt;
    }
    return fmt::format("{}{:02x}", mark, fmt::join(message, ""));
}

std::string TokenVault::reveal(std::string_view stored) const {
    if (!stored.starts_with(mark)) return std::string(stored);
    Bytes message = fromHex(std::string(stored.substr(mark.size())));
    const std::optional<Key> key = readKey(keyFile_);
    if (!key || message.size() < headSize || !crypt(message, *key, Direction::decrypt)) return "";
    return {message.begin() + headSize, message.end()};
}

}  // namespace kestan2
