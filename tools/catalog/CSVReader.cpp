/*
 * Turns CSV text into rows keyed by the header's names, with each cell typed as int, float or text
 * by what it reads as.
 */
#include "catalog/CSVReader.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace sl {
namespace {

/// Split at the commas outside double quotes.
std::vector<std::string> CellsOf(const std::string& line) {
    // Starts with one cell, so back() is valid and even an empty line has a cells[0].
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char letter : line) {
        // The quote itself stays in the cell until the trimming below: "a,b",3 splits into "a,b"
        // and 3.
        if (letter == '"') quoted = !quoted;
        if (letter == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    for (std::string& cell : cells) {
        cell.erase(0, cell.find_first_not_of('"'));
        cell.erase(cell.find_last_not_of('"') + 1);
        std::erase(cell, '\\');
    }
    return cells;
}

template <class T>
bool ReadsAs(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first letter it can't use, so `end` must have reached the string's
    // terminating null: 12kg is no number. It also accepts inf and nan, which isfinite turns away.
    return error == std::errc() && !*end && std::isfinite(value);
}

CSVReader::Cell ValueOf(const std::string& cell) {
    // The order matters, as a float would take whole numbers too. 12 becomes an int; 12.5 stops at
    // the point and becomes a float.
    if (int whole = 0; ReadsAs(cell, whole)) return whole;
    if (float real = 0; ReadsAs(cell, real)) return real;
    return cell;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& text) {
    // Empty lines are skipped, so every kind of line ending can be taken for one or two line feeds.
    std::string unified = text;
    std::ranges::replace(unified, '\r', '\n');
    std::istringstream lines(unified);
    std::string line;
    std::getline(lines, line);
    const std::vector<std::string> header = CellsOf(line);

    std::vector<Row> rows;
    while (std::getline(lines, line)) {
        const std::vector<std::string> cells = CellsOf(line);
        if (cells[0].empty()) continue;
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and cells beyond the header are
        // dropped.
        for (size_t i = 0; i < std::min(header.size(), cells.size()); ++i) row[header[i]] = ValueOf(cells[i]);
    }
    return rows;
}

}  // namespace sl
