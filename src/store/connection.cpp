#include "store/connection.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/log.h"

namespace kestan2 {
namespace {

// How long a statement waits for another program that has the file locked.
constexpr int busyTimeoutMs = 1000;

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
Connection::~Connection() = default;

void Connection::open(const std::filesystem::path& file, const std::function<void()>& prepare) {
    opening_ = true;
    database_ = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // Until the file has proved sound nothing may be written to it, not even the log that a crash left
    // behind.
    setCheckpointOnClose(*database_, false);
    if (database_->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("the file is damaged");
    }
    // The secure delete and the checkpoint leave no trace in the files of a token that `prepare` blanks.
    database_->exec("PRAGMA synchronous = FULL; PRAGMA secure_delete = ON");
    transaction(prepare);
    database_->exec("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = WAL");
    setCheckpointOnClose(*database_, true);
    opening_ = false;
}

void Connection::close() {
    database_.reset();
}

bool Connection::transaction(const std::function<void()>& work) {
    if (depth_++ == 0) {
        doomed_ = false;
        write("BEGIN IMMEDIATE");
    }
    try {
        if (!doomed_) work();
        if (depth_ == 1) write("COMMIT");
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
    if (opening_) throw std::runtime_error(std::string(reason));
    logLine(fmt::format("Store error: {}", reason));
    doomed_ = true;
}

void Connection::write(const std::string& sql, Values values) {
    // Had SQLite rolled back by itself, the rest of the transaction's writes would each be kept on their own.
    if (depth_ > 0 && doomed_) return;
    forEach(sql, values, [](const Columns&) {});
}

void Connection::forEach(const std::string& sql, Values values,
                         const std::function<void(const Columns&)>& visit) {
    if (!database_) return fail(fmt::format("the store is closed ({})", sql));
    try {
        SQLite::Statement statement(*database_, sql);
        bindAll(statement, values);
        while (statement.executeStep()) visit(Columns(statement));
    } catch (const SQLite::Exception& error) {
        fail(opening_ ? error.what() : fmt::format("{} ({})", error.what(), sql));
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
