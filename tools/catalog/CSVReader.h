#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sl {

/// Reads what a spreadsheet saves. Unlike the game's own tables, it knows quotes, and columns by their names.
struct CSVReader {
    using Cell = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Cell>;

    /// One row for each line after the header whose first cell is not empty.
    static std::vector<Row> Read(const std::string& text);
};

}  // namespace sl
