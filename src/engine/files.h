#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestan2 {

// Nothing when the file is not a plain one, cannot be read to its end, or is larger than any file that the
// game reads whole: `longestWholeFile`, far more than its largest picture.
constexpr std::uint64_t longestWholeFile = std::uint64_t{64} << 20;
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Makes the missing directories and replaces the file, which is never seen half written. It does not wait for
// the disk, so it suits what can be fetched again. Until then it is written beside, under its name with
// `draftEnding` added.
constexpr std::string_view draftEnding = ".draft";
bool writeWholeFile(const std::filesystem::path& file, std::string_view contents);

// Where the links that `file` may be lead, as the system follows them: the last of them, in a folder whose
// own links are resolved, or `file` itself, made absolute, when it is no link. What they lead to need not be
// there.
std::filesystem::path whereLinksLead(const std::filesystem::path& file);

// What stands where the game looks for a file.
enum class FileKind { missing, plain, link, folder, other };

// A plain file opened for reading, which never waits on a pipe and never sets a device going: anything else
// is left as it is found, and unopened. It is told before it is opened, and told again once open, in case it
// has been swapped for another in between.
class PlainFile {
public:
    enum class Links { followed, refused };

    // With `Links::followed` it is what the links lead to. With `create`, a missing file is made, and only
    // its owner may read it.
    explicit PlainFile(const std::filesystem::path& file, Links links = Links::followed, bool create = false);
    ~PlainFile();
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    FileKind kind() const { return kind_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Why it is not open, or why it could not be read.
    std::error_code error() const { return error_; }
    bool created() const { return created_; }
    // Its size as it was opened.
    std::uint64_t size() const { return size_; }
    // How many names it had in the folders of its disk as it was opened: more than one for a hard link.
    std::uint64_t linkCount() const { return linkCount_; }

    // Up to `length` bytes from `at`, fewer past its end, or nothing when it cannot be read.
    std::optional<std::string> read(std::uint64_t at, std::size_t length);
    // All that it holds, or nothing when it cannot be read or holds more than `longestWholeFile`.
    std::optional<std::string> contents();
    // Hands the open file over to whoever is then to close it, or gives -1 when it is not open.
    int release();

protected:
    int descriptor_ = -1;
    unsigned mode_ = 0;

private:
    FileKind kind_ = FileKind::missing;
    std::error_code error_;
    std::uint64_t size_ = 0;
    std::uint64_t linkCount_ = 0;
    bool created_ = false;
};

// A file that the game keeps for itself, opened without following a link, so that what is done through it
// reaches that one file and nothing that a link leads to.
class OwnFile : public PlainFile {
public:
    explicit OwnFile(const std::filesystem::path& file, bool create = false)
        : PlainFile(file, Links::refused, create) {}

    bool ownerMayWrite() const;
    // Takes away whatever the group and others may do with it, and gives nobody anything.
    std::error_code keepPrivate();
};

}  // namespace kestan2
