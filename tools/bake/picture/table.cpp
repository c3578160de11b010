#include "bake/picture/table.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kestan2::bake {
namespace {

using nlohmann::json;

std::string replaced(std::string text, std::string_view mark, std::string_view with) {
    const std::size_t at = text.find(mark);
    return at == std::string::npos ? text : text.replace(at, mark.size(), with);
}

std::string textOf(const json& value, const std::string& language) {
    if (value.is_object()) return textOf(value.at(language), language);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

TableRow rowIn(const std::string& language, const json& row) {
    TableRow result{
        .path =
            replaced(replaced(row.at("path"), "{lang}", language), "{_jp}", language == "ja" ? "_jp" : ""),
        .templateName = row.at("template"),
        .values = {{"width", textOf(row.at("size").at(0), language)},
                   {"height", textOf(row.at("size").at(1), language)},
                   {"lang", language}},
    };
    const json values = row.value("values", json::object());
    for (const auto& [name, value] : values.items()) result.values[name] = textOf(value, language);
    return result;
}

}  // namespace

std::vector<TableRow> parseTable(const std::string& text) {
    std::vector<TableRow> rows;
    for (const json& row : json::parse(text)) {
        try {
            rows.push_back(rowIn("en", row));
            if (TableRow japanese = rowIn("ja", row); japanese.path != rows.back().path) {
                rows.push_back(std::move(japanese));
            }
        } catch (const json::exception& error) {
            throw std::runtime_error(error.what() + (" in " + row.dump()));
        }
    }
    return rows;
}

}  // namespace kestan2::bake
