/*
 * Cuts comma-separated text into rows of cells and turns cells into checked numbers. RowsOf splits
 * the lines and gives all rows one shared header, which Place uses to name a column in error
 * messages. Cells and header names are views, so the text must outlive the rows.
 */
#include "game/core/Table.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace sl {
namespace {

// Empty pieces are kept, so "a,,b" gives three and later columns don't shift. Empty text gives one
// empty piece, which is why RowsOf can rely on lines[0].
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For a blank cell find_last_not_of returns npos, and adding 1 wraps it to 0, giving an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Enough of a cell to recognise it by, however long it is.
constexpr size_t kQuotedLength = 24;

}  // namespace

TableRow::TableRow(std::string_view line, int rowNumber, Header header)
    : cells(Split(line, ',')), number(rowNumber), header(std::move(header)) {}

std::string TableRow::Place(size_t column) const {
    const std::string_view name = column < header->size() ? Trimmed((*header)[column]) : "";
    const std::string place = fmt::format("row {}, column {}", number, column + 1);
    return name.empty() ? place : fmt::format("{} ({})", place, name.substr(0, kQuotedLength));
}

template <class T>
T TableRow::Number(size_t column, const char* kind) const {
    if (column >= cells.size()) throw std::invalid_argument(Place(column) + " is missing");
    const std::string_view cell = Trimmed(cells[column]);
    T value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell has to be consumed: "12a" fails, and so does "3.5" read as an int, where
    // parsing stops at the point. The finiteness test is needed because from_chars accepts "inf"
    // and "nan" for a float.
    if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(double(value))) {
        throw std::invalid_argument(
            fmt::format("{} holds \"{}\", which is not {}", Place(column), cell.substr(0, kQuotedLength), kind));
    }
    if (value < 0)
        throw std::invalid_argument(
            fmt::format("{} holds {}, which is below zero", Place(column), cell.substr(0, kQuotedLength)));
    return value;
}

int TableRow::Whole(size_t column) const {
    return Number<int>(column, "a whole number");
}

float TableRow::Real(size_t column) const {
    return Number<float>(column, "a number");
}

std::vector<TableRow> RowsOf(std::string_view text) {
    auto lines = Split(text, '\n');
    // Most editors end a file with a line break, which leaves nothing to read after it.
    while (lines.size() > 1 && Trimmed(lines.back()).empty()) lines.pop_back();
    const auto header = std::make_shared<const std::vector<std::string_view>>(Split(lines[0], ','));
    std::vector<TableRow> rows;
    // A blank line between others still becomes a row, which keeps the row numbers in step with
    // the text.
    for (size_t i = 1; i < lines.size(); ++i) rows.emplace_back(lines[i], int(i), header);
    return rows;
}

}  // namespace sl
