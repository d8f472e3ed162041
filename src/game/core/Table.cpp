#include "game/core/Table.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace sl {
namespace {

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
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

TableRow::TableRow(std::string_view line, int rowNumber) : cells(Split(line, ',')), number(rowNumber) {}

template <class T>
T TableRow::Number(size_t column) const {
    const std::string_view cell = column < cells.size() ? Trimmed(cells[column]) : "";
    T value{};
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(double(value))) {
        throw std::invalid_argument(fmt::format("row {} has no number in column {}", number, column));
    }
    return value;
}

int TableRow::Whole(size_t column) const {
    return Number<int>(column);
}

float TableRow::Real(size_t column) const {
    return Number<float>(column);
}

std::vector<TableRow> RowsOf(std::string_view text) {
    const auto lines = Split(text, '\n');
    std::vector<TableRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) rows.emplace_back(lines[i], int(i));
    return rows;
}

}  // namespace sl
