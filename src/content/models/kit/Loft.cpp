/*
 * Stretches a smooth skin over a grid of points from a callback, such as a tube or a dome. Vertex
 * normals come from the neighbouring points, and quads join the rows.
 */
#include "content/models/kit/MeshBuilder.h"

namespace sl {

MeshBuilder& MeshBuilder::Loft(int rows, int columns, bool wraps, const std::function<Vec3(int, int)>& point) {
    std::vector<Vec3> points;
    for (int i = 0; i < rows * columns; ++i) points.push_back(point(i / columns, i % columns));
    // Past an edge this gives the edge itself, so normals there use one neighbour. When wrapping,
    // column -1 of 8 is 7.
    const auto index = [&](int row, int column) {
        column = wraps ? (column + columns) % columns : std::clamp(column, 0, columns - 1);
        return std::clamp(row, 0, rows - 1) * columns + column;
    };
    const auto towards = [&](int from, int to) { return Normalized(points[to] - points[from]); };

    const auto first = uint32_t(Mark());
    for (int i = 0; i < rows * columns; ++i) {
        const int row = i / columns, column = i % columns;
        // In a row shrunk to a point this is zero, and so is the normal.
        const Vec3 across = towards(index(row, column - 1), index(row, column + 1));
        const Vec3 down = towards(index(row - 1, column), i) + towards(i, index(row + 1, column));
        const Vec3 normal = Normalized(glm::cross(across, down));
        // A row that has shrunk to a point is a pole.
        AddVertex(points[i], normal != Vec3{} ? normal : row == 0 ? kUp : -kUp);
    }
    for (int row = 0; row + 1 < rows; ++row) {
        // Eight columns make eight quads around when wrapping, otherwise seven.
        for (int column = 0; column < columns - !wraps; ++column) {
            AddQuad(first + index(row, column), first + index(row, column + 1), first + index(row + 1, column + 1),
                    first + index(row + 1, column));
        }
    }
    return *this;
}

}  // namespace sl
