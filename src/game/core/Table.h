#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

/// One row of a comma-separated table. There is no quoting. Every number a table holds is a price, a time, a count
/// or a level, so reading throws for a cell that is missing, no number, or below zero, naming the row and the column.
class TableRow {
public:
    using Header = std::shared_ptr<const std::vector<std::string_view>>;

    TableRow(std::string_view line, int rowNumber, Header header);

    int Whole(size_t column) const;
    float Real(size_t column) const;
    /// "row 2, column 6 (Delivery Time)": row 1 is the first after the header, and column 1 the first cell.
    std::string Place(size_t column) const;

private:
    template <class T>
    T Number(size_t column, const char* kind) const;

    std::vector<std::string_view> cells;
    int number;
    Header header;
};

/// Every line after the header, but for blank ones at the end. The rows point into `text`.
std::vector<TableRow> RowsOf(std::string_view text);

}  // namespace sl
