#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "store/db.h"

namespace kestan2 {

// A documents directory of its own, a calendar to set, and a way into the file past the store.
class StoreFixture : public testing::Test, public Calendar {
protected:
    StoreFixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "kestan2-store-XXXXXX";
        documents = mkdtemp(pattern.data());
        file = documents / "kestan2.db";
    }

    ~StoreFixture() override {
        db.reset();
        std::filesystem::remove_all(documents);
    }

    std::int64_t secondsSinceEpoch() const override { return clock.time_since_epoch().count(); }
    std::chrono::local_seconds localTime() const override { return clock; }

    void start(const DbOptions& options = {}) {
        db.reset();
        db.emplace(documents, *this, options);
    }

    // Runs a statement, and gives what it selects: "a|b" for each row, texts in quotes.
    std::vector<std::string> sql(const std::string& query) const {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Statement statement(database, query);
        std::vector<std::string> rows;
        while (statement.executeStep()) {
            std::string& row = rows.emplace_back();
            for (int i = 0; i < statement.getColumnCount(); ++i) {
                const SQLite::Column column = statement.getColumn(i);
                row += i > 0 ? "|" : "";
                row += column.isText() ? "'" + column.getString() + "'" : column.getString();
            }
        }
        return rows;
    }

    // Makes a kind of write fail, such as "INSERT ON custom".
    void refuse(const std::string& write) const {
        sql("CREATE TRIGGER refusal BEFORE " + write + " BEGIN SELECT RAISE(ROLLBACK, 'refused'); END");
    }

    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::chrono::local_seconds clock = std::chrono::local_days{std::chrono::year{2013} / 4 / 5} +
                                       std::chrono::seconds{9 * 3600 + 3 * 60 + 7};
    std::filesystem::path documents;
    std::filesystem::path file;
    std::optional<Db> db;
};

}  // namespace kestan2
