#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sl {

/// One row of a comma-separated table. There is no quoting. Reading throws for a cell that is missing or no number.
class TableRow {
public:
    TableRow(std::string_view line, int rowNumber);

    int Whole(size_t column) const;
    float Real(size_t column) const;

private:
    template <class T>
    T Number(size_t column) const;

    std::vector<std::string_view> cells;
    int number;
};

/// Every line after the header, an empty last one included. The rows point into `text`.
std::vector<TableRow> RowsOf(std::string_view text);

}  // namespace sl
