#include "store/connection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "store/db.h"

namespace kestan2 {
namespace {

namespace fs = std::filesystem;
using Cause = StoreError::Cause;
using SteadyClock = std::chrono::steady_clock;

// How long a statement waits for another program that has the file locked. Opening waits longer, because a
// store that cannot be opened keeps the game from starting.
constexpr int busyTimeoutMs = 1000;
constexpr std::chrono::seconds openingPatience{5};

// Keeps SQLite trying until the deadline that it is handed.
int waitUntil(void* deadline, int /*tries*/) {
    if (SteadyClock::now() >= *static_cast<const SteadyClock::time_point*>(deadline)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 1;
}

Cause causeOfSystemError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return Cause::readOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::full;
    default: return Cause::other;
    }
}

Cause causeOf(const SQLite::Exception& error, int systemError) {
    switch (error.getErrorCode()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Cause::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Cause::inUse;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Cause::readOnly;
    case SQLITE_FULL: return Cause::full;
    default: return causeOfSystemError(systemError);
    }
}

// The store and the files that SQLite may make beside it.
std::array<fs::path, 4> filesOf(const fs::path& store) {
    return {store, fs::path(store) += "-wal", fs::path(store) += "-shm", fs::path(store) += "-journal"};
}

void refuseUnlessPlain(const OwnFile& file, const fs::path& path) {
    const auto refuse = [&](const char* what, Cause cause) {
        return StoreError(fmt::format("{} is {}", path.string(), what), cause, path);
    };
    switch (file.kind()) {
    case FileKind::link: throw refuse("a link", Cause::link);
    case FileKind::folder: throw refuse("a folder", Cause::folder);
    case FileKind::other: throw refuse("not a plain file", Cause::notAFile);
    case FileKind::missing:
    case FileKind::plain: break;
    }
}

// Refuses what stands at the store or beside it that is not a store's file, or that the game may not write,
// and changes nothing. A store that is not there yet is made, which only its owner may read.
void refuseWhatIsNoStore(const std::array<fs::path, 4>& files) {
    for (const fs::path& beside : std::span(files).subspan(1)) {
        const OwnFile file(beside);
        refuseUnlessPlain(file, beside);
        // SQLite would write its pages over what another name of the file stands for, as through a link. Only
        // the store itself may be one that the player keeps under two names.
        if (file.linkCount() > 1) {
            throw StoreError(fmt::format("{} is a hard link", beside.string()), Cause::link, beside);
        }
    }
    OwnFile store(files[0], true);
    refuseUnlessPlain(store, files[0]);
    if (!store.isOpen()) {
        const int error = store.error().value();
        throw StoreError(fmt::format("cannot open it: {}", store.error().message()),
                         causeOfSystemError(error));
    }
    // The player may have made it read-only, which the system's own user could write to all the same.
    if (!store.ownerMayWrite()) throw StoreError("it is read-only", Cause::readOnly);
}

// The store holds the identity that opens the player's backup, so it is for its owner's eyes only. Of a store
// that has opened, and the files beside it, the game takes others' permissions away and gives nobody any,
// and it changes nothing that a link beside the store leads to. A store that is refused keeps its mode.
void keepPrivate(const std::array<fs::path, 4>& files) {
    for (const fs::path& file : files) {
        if (const std::error_code error = OwnFile(file).keepPrivate()) {
            logLine(fmt::format("cannot keep {} private: {}", file.string(), error.message()));
        }
    }
}

// On a disk that keeps none of the locks that SQLite takes, such as a network share without its lock service,
// every opening would fail as though another program held the store. There the store takes none, and keeps
// the index of its log in its own memory, as only one connection then uses it. Nothing keeps a second copy of
// the game out of such a folder, which the game tells the player as it starts.
bool keepsLocks(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The opening itself will tell what is wrong there.
    if (descriptor < 0) return true;
    struct flock lock {
        .l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0
    };
    const bool keeps = ::fcntl(descriptor, F_GETLK, &lock) == 0 || (errno != ENOLCK && errno != EOPNOTSUPP);
    ::close(descriptor);
    return keeps;
}

void bindAll(SQLite::Statement& statement, Connection::Values values) {
    int index = 0;
    for (const Connection::Value& value : values) {
        ++index;
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            statement.bind(index, std::string(*text));
        } else if (const auto* real = std::get_if<double>(&value)) {
            statement.bind(index, *real);
        } else {
            statement.bind(index, std::get<std::int64_t>(value));
        }
    }
}

void setCheckpointOnClose(SQLite::Database& database, bool on) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

}  // namespace

std::string Columns::text(const char* name) const {
    return statement_.getColumn(name).getString();
}

int Columns::whole(const char* name) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<std::int64_t>(statement_.getColumn(name).getInt64(), Limits::min(), Limits::max()));
}

double Columns::real(const char* name) const {
    return statement_.getColumn(name).getDouble();
}

std::int64_t Columns::seconds(const char* name) const {
    return statement_.getColumn(name).getInt64();
}

Connection::Connection() = default;

Connection::~Connection() {
    close();
}

void Connection::open(const std::filesystem::path& file, std::function<bool()> holds,
                      const std::function<void()>& prepare) {
    holds_ = std::move(holds);
    const auto files = filesOf(whereLinksLead(file));
    std::array<bool, files.size()> existed{};
    std::error_code ignored;
    std::ranges::transform(files, existed.begin(), [&](const fs::path& each) {
        return fs::symlink_status(each, ignored).type() != fs::file_type::not_found;
    });
    try {
        refuseWhatIsNoStore(files);
        openChecked(file, prepare);
        keepPrivate(files);
    } catch (...) {
        // What SQLite made for the attempt goes with it, so that a store that cannot be opened stays as it
        // was.
        database_.reset();
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!existed[i]) fs::remove(files[i], ignored);
        }
        throw;
    }
}

void Connection::openChecked(const std::filesystem::path& file, const std::function<void()>& prepare) {
    opening_ = true;
    openingDeadline_ = SteadyClock::now() + openingPatience;
    systemError_ = 0;
    try {
        const bool locks = keepsLocks(whereLinksLead(file).parent_path());
        database_ = std::make_unique<SQLite::Database>(
            file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0, locks ? "" : "unix-none");
        if (!locks) database_->exec("PRAGMA locking_mode = EXCLUSIVE");
        sqlite3_busy_handler(database_->getHandle(), waitUntil, &openingDeadline_);
        // Until the file has proved sound nothing may be written to it, not even the log that a crash left
        // behind.
        setCheckpointOnClose(*database_, false);
        if (database_->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
            throw StoreError("the file is damaged", Cause::damaged);
        }
        // The secure delete and the checkpoint leave no trace in the files of a token that `prepare` blanks.
        database_->exec("PRAGMA synchronous = FULL; PRAGMA secure_delete = ON");
        transaction(prepare);
        database_->exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = WAL");
    } catch (const SQLite::Exception& error) {
        if (!systemError_) systemError_ = database_ ? sqlite3_system_errno(database_->getHandle()) : errno;
        throw StoreError(error.what(), causeOf(error, systemError_));
    }
    database_->setBusyTimeout(busyTimeoutMs);
    setCheckpointOnClose(*database_, true);
    opening_ = false;
}

void Connection::close() {
    // Another program may have taken the file over since the last write.
    if (database_ && !opening_ && !abandoned_ && holds_ && !holds_()) abandon();
    database_.reset();
}

void Connection::abandon() {
    abandoned_ = true;
    // What it has kept is the other program's now, which closing would write over as it checkpoints.
    if (database_) setCheckpointOnClose(*database_, false);
}

bool Connection::transaction(const std::function<void()>& work) {
    if (depth_++ == 0) {
        doomed_ = false;
        if (mayWrite()) write("BEGIN IMMEDIATE");
    }
    try {
        if (!doomed_) work();
        // Asked again just before the work is kept, since another copy may have come in meanwhile.
        if (depth_ == 1 && !doomed_ && mayWrite()) write("COMMIT");
    } catch (...) {
        doomed_ = true;
        leaveTransaction();
        throw;
    }
    leaveTransaction();
    return !doomed_;
}

void Connection::leaveTransaction() {
    // After some failures SQLite has rolled back by itself, so this may find nothing to do.
    if (--depth_ == 0 && doomed_ && database_) database_->tryExec("ROLLBACK");
}

void Connection::fail(std::string_view reason) {
    if (opening_) throw StoreError(std::string(reason));
    logLine(fmt::format("Store error: {}", reason));
    doomed_ = true;
}

void Connection::write(const std::string& sql, Values values) {
    // Had SQLite rolled back by itself, the rest of the transaction's writes would each be kept on their own.
    if (depth_ > 0 && doomed_) return;
    if (depth_ == 0 && !mayWrite()) return;
    forEach(sql, values, [](const Columns&) {});
}

bool Connection::mayWrite() {
    if (!abandoned_ && holds_ && !holds_()) abandon();
    if (abandoned_) fail("another program has taken the store over");
    return !abandoned_;
}

void Connection::forEach(const std::string& sql, Values values,
                         const std::function<void(const Columns&)>& visit) {
    if (!database_) return fail(fmt::format("the store is closed ({})", sql));
    try {
        SQLite::Statement statement(*database_, sql);
        bindAll(statement, values);
        while (statement.executeStep()) visit(Columns(statement));
    } catch (const SQLite::Exception& error) {
        // While the store opens, its caller tells the kinds of failure apart, by what the system said then.
        if (opening_) {
            if (database_) systemError_ = sqlite3_system_errno(database_->getHandle());
            throw;
        }
        fail(fmt::format("{} ({})", error.what(), sql));
    }
}

bool Connection::exists(const std::string& sql, Values values) {
    return number(fmt::format("SELECT EXISTS ({}) AS n", sql), values) == 1;
}

std::optional<int> Connection::number(const std::string& sql, Values values) {
    return first(
        +[](const Columns& columns) { return columns.whole("n"); }, sql, values);
}

}  // namespace kestan2
