#pragma once

#include <string>
#include <vector>

#include "bake/picture/placeholders.h"

namespace kestan2::bake {

// One picture to be made from a template.
struct TableRow {
    std::string path;
    std::string templateName;
    // The row's own values, with `width`, `height` and `lang`.
    Values values;
};

// Reads a table of art/tables. A row whose path depends on the language gives one picture for each.
// Throws std::exception.
std::vector<TableRow> parseTable(const std::string& json);

}  // namespace kestan2::bake
