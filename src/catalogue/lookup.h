#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two scans that all tables of the catalogue share. Both hand out the entries themselves.
namespace kestan2::lookup {

template <typename Record>
const Record* first(const std::vector<Record>& table, std::string Record::*field, std::string_view value) {
    for (const Record& record : table) {
        if (record.*field == value) return &record;
    }
    return nullptr;
}

template <typename Record, typename Test>
std::vector<const Record*> all(const std::vector<Record>& table, Test passes) {
    std::vector<const Record*> found;
    for (const Record& record : table) {
        if (passes(record)) found.push_back(&record);
    }
    return found;
}

}  // namespace kestan2::lookup
