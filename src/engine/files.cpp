#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kestan2 {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::plain;
    if (S_ISLNK(mode)) return FileKind::link;
    if (S_ISDIR(mode)) return FileKind::folder;
    return FileKind::other;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    return PlainFile(file).contents();
}

bool writeWholeFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    // Whatever stands where the draft goes is taken away first: a link would lead the write elsewhere, and a
    // pipe would keep it waiting.
    const std::filesystem::path draft = file.string() + std::string(draftEnding);
    ::unlink(draft.c_str());
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    const bool written = ::write(descriptor, contents.data(), contents.size()) == std::ssize(contents);
    if (::close(descriptor) == 0 && written) {
        std::filesystem::rename(draft, file, error);
        if (!error) return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

std::filesystem::path whereLinksLead(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path at = fs::weakly_canonical(fs::absolute(file).parent_path(), error) / file.filename();
    for (int hops = 0; hops < 40 && fs::is_symlink(at, error); ++hops) {
        const fs::path target = fs::read_symlink(at, error);
        if (error) break;
        const fs::path next = at.parent_path() / target;
        at = fs::weakly_canonical(next.parent_path(), error) / next.filename();
    }
    return at;
}

PlainFile::PlainFile(const std::filesystem::path& file, Links links, bool create) {
    const bool follows = links == Links::followed;
    // Told before it is opened, since opening a device can set it going.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follows ? 0 : O_NOFOLLOW);
    struct stat found {};
    if ((follows ? ::stat(file.c_str(), &found) : ::lstat(file.c_str(), &found)) == 0) {
        kind_ = kindOf(found.st_mode);
        if (kind_ != FileKind::plain) return;
        descriptor_ = ::open(file.c_str(), flags);
    } else if (errno == ENOENT && create) {
        descriptor_ = ::open(file.c_str(), flags | O_CREAT | O_EXCL, 0600);
        created_ = descriptor_ >= 0;
    } else if (errno != ENOENT) {
        kind_ = FileKind::plain;
    }
    if (descriptor_ < 0 || ::fstat(descriptor_, &found) != 0) {
        error_ = lastError();
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
        // ELOOP: it has become a link since it was told, or its links go round in a ring.
        if (kind_ == FileKind::plain && error_ == std::errc::too_many_symbolic_link_levels)
            kind_ = FileKind::link;
        return;
    }
    kind_ = kindOf(found.st_mode);
    mode_ = found.st_mode;
    size_ = static_cast<std::uint64_t>(found.st_size);
    linkCount_ = found.st_nlink;
    if (kind_ != FileKind::plain) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

PlainFile::~PlainFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::string> PlainFile::read(std::uint64_t at, std::size_t length) {
    if (!isOpen()) return std::nullopt;
    std::string bytes;
    bytes.reserve(std::min<std::uint64_t>(length, size_ > at ? size_ - at : 0));
    char chunk[1 << 14];
    while (bytes.size() < length) {
        const std::size_t wanted = std::min(sizeof chunk, length - bytes.size());
        const ssize_t got = ::pread(descriptor_, chunk, wanted, static_cast<off_t>(at + bytes.size()));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error_ = lastError();
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

std::optional<std::string> PlainFile::contents() {
    // A file that holds more, perhaps nothing but a hole left by a seek, is not what the game wrote, and read
    // whole it would take all the memory there is. One that grows as it is read is told the same way.
    std::optional<std::string> bytes =
        size_ <= longestWholeFile ? read(0, longestWholeFile + 1) : std::nullopt;
    if (size_ > longestWholeFile || (bytes && bytes->size() > longestWholeFile)) {
        error_ = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    return bytes;
}

int PlainFile::release() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return descriptor;
}

bool OwnFile::ownerMayWrite() const {
    return (mode_ & S_IWUSR) != 0;
}

std::error_code OwnFile::keepPrivate() {
    if (!isOpen() || (mode_ & (S_IRWXG | S_IRWXO)) == 0) return {};
    if (::fchmod(descriptor_, mode_ & S_IRWXU) != 0) return lastError();
    mode_ &= S_IRWXU;
    return {};
}

}  // namespace kestan2
