#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace kestan2 {

// The row that a query stands on, by column name.
class Columns {
public:
    explicit Columns(SQLite::Statement& statement) : statement_(statement) {}

    std::string text(const char* name) const;
    int whole(const char* name) const;
    bool flag(const char* name) const { return whole(name) == 1; }
    double real(const char* name) const;
    std::int64_t seconds(const char* name) const;

private:
    SQLite::Statement& statement_;
};

// An SQLite file that throws only while it opens. Later failures are logged and doom the transaction under
// way.
class Connection {
public:
    // The columns have no declared types, so a value matches only what was written as the same kind.
    using Value = std::variant<std::int64_t, double, std::string_view>;
    using Values = std::initializer_list<Value>;

    Connection();
    ~Connection();

    // Checks the file, then runs `prepare` as one transaction. If either fails it throws StoreError, and the
    // file is unchanged, with no new files beside it. It waits a few seconds for another program that has the
    // file locked. On a disk that keeps no locks, it takes none. `holds`, where given, is asked before each
    // write whether the file is still this program's alone; once it says no, nothing more is written.
    void open(const std::filesystem::path& file, std::function<bool()> holds,
              const std::function<void()>& prepare);
    void close();

    bool transaction(const std::function<void()>& work);
    // Reports a failure, of a statement or of whatever one depended on.
    void fail(std::string_view reason);

    void write(const std::string& sql, Values values = {});
    void forEach(const std::string& sql, Values values, const std::function<void(const Columns&)>& visit);
    bool exists(const std::string& sql, Values values = {});
    // The column named "n" of the first row.
    std::optional<int> number(const std::string& sql, Values values = {});

    template <typename Row>
    std::vector<Row> all(Row (*read)(const Columns&), const std::string& sql, Values values = {}) {
        std::vector<Row> rows;
        forEach(sql, values, [&](const Columns& columns) { rows.push_back(read(columns)); });
        return rows;
    }

    template <typename Row>
    std::optional<Row> first(Row (*read)(const Columns&), const std::string& sql, Values values = {}) {
        std::optional<Row> row;
        forEach(sql + " LIMIT 1", values, [&](const Columns& columns) { row = read(columns); });
        return row;
    }

private:
    void openChecked(const std::filesystem::path& file, const std::function<void()>& prepare);
    void leaveTransaction();
    // Whether it may still write, and if not, says so as a failure.
    bool mayWrite();
    void abandon();

    std::unique_ptr<SQLite::Database> database_;
    bool opening_ = false;
    std::chrono::steady_clock::time_point openingDeadline_;
    // What the system said of the first statement that failed while the store opened.
    int systemError_ = 0;
    int depth_ = 0;
    bool doomed_ = false;
    std::function<bool()> holds_;
    // Another program has taken the file over.
    bool abandoned_ = false;
};

}  // namespace kestan2
