#include "engine/render/frame/CoverMap.h"

#include <array>

namespace sl {

namespace {

/// Only what of a face lies this far before the eye counts, well beyond the near plane, which could cut away a
/// surface that stands a little before the face.
constexpr float kNearest = 0.2f;
/// How far inside a face a pixel's centre must lie, against the rasteriser's rounding.
constexpr float kEdgeRoom = 1 / 32.f;
/// How much nearer than the furthest of the faces a box may still be hidden: beyond what the depth buffer tells apart.
constexpr float kDepthShare = 1e-3f, kDepthGap = 0.005f;
constexpr int kWordBits = 64;
/// Rows summed up together, so that a large box that is hidden is found so quickly.
constexpr int kBandRows = 8;

constexpr size_t kMostCorners = 8;

/// The part of a face with a depth of at least kNearest, in clip space.
size_t ClipNear(std::span<const Vec4> corners, std::array<Vec4, kMostCorners>& clipped) {
    size_t count = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4 a = corners[i], b = corners[(i + 1) % corners.size()];
        const bool aIn = a.w >= kNearest, bIn = b.w >= kNearest;
        if (aIn) clipped[count++] = a;
        if (aIn != bIn) clipped[count++] = a + (b - a) * ((kNearest - a.w) / (b.w - a.w));
    }
    return count;
}

/// The pixels from `from` to `to` of a word, counted from its start.
uint64_t Bits(int from, int to) {
    return (~0ull >> (kWordBits - 1 - (to - from))) << (from % kWordBits);
}

}  // namespace

void CoverMap::Clear(glm::ivec2 pixels, const Mat4& projection, bool anywhere) {
    size = pixels;
    sampled = anywhere ? 0.5f : 0;
    words = (pixels.x + kWordBits - 1) / kWordBits;
    viewProjection = projection;
    if (!empty) rows.assign(size_t(pixels.y * words), {0, 0});
    rows.resize(size_t(pixels.y * words), {0, 0});
    empty = true;
}

void CoverMap::Cover(std::span<const Vec3> face) {
    std::array<Vec4, kMostCorners> corners, clipped;
    if (face.size() < 3 || face.size() >= kMostCorners) return;
    for (size_t i = 0; i < face.size(); ++i) corners[i] = viewProjection * Vec4(face[i], 1);
    const size_t count = ClipNear(std::span(corners.data(), face.size()), clipped);
    if (count < 3) return;

    // In pixels, with the inverse of the depth, which is linear across the picture.
    std::array<Vec3, kMostCorners> points;
    for (size_t i = 0; i < count; ++i) {
        const Vec4 c = clipped[i];
        points[i] = {(c.x / c.w * 0.5f + 0.5f) * size.x, (c.y / c.w * 0.5f + 0.5f) * size.y, 1 / c.w};
    }
    const auto twiceArea = [&](size_t b, size_t c) {
        const Vec2 u = Vec2(points[b] - points[0]), v = Vec2(points[c] - points[0]);
        return u.x * v.y - u.y * v.x;
    };
    float area = 0, widest = 0;
    size_t best = 1;
    for (size_t i = 1; i + 1 < count; ++i) {
        const float part = twiceArea(i, i + 1);
        area += part;
        if (std::abs(part) > widest) widest = std::abs(part), best = i;
    }
    // Seen edge on.
    if (std::abs(area) < 2) return;

    // The inverse depth at a pixel is a x + b y + c.
    const Vec3 p = points[0], u = points[best] - p, v = points[best + 1] - p;
    const float a = (u.z * v.y - v.z * u.y) / twiceArea(best, best + 1);
    const float b = (v.z * u.x - u.z * v.x) / twiceArea(best, best + 1);
    const float c = p.z - a * p.x - b * p.y;

    // Each edge bounds a row's pixels on one side: left of x = offset - slope y, or right of it; or, along the rows, it
    // leaves a row whole or empty. A pixel's centre must lie inside every edge with room to spare.
    struct Edge {
        float offset, slope;
        int side;
    };
    std::array<Edge, kMostCorners> edges;
    float top = -INFINITY, bottom = INFINITY;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 from(points[i]), to(points[(i + 1) % count]);
        Vec2 normal = Normalized(Vec2(from.y - to.y, to.x - from.x) * 1000.f);
        if (area < 0) normal = -normal;
        const float reach = glm::dot(normal, from) + kEdgeRoom + sampled * (std::abs(normal.x) + std::abs(normal.y));
        if (normal.x == 0) {
            edges[i] = {reach, normal.y, 0};
        } else {
            edges[i] = {reach / normal.x, normal.y / normal.x, normal.x > 0 ? 1 : -1};
        }
        top = std::max(top, from.y);
        bottom = std::min(bottom, from.y);
    }

    const int firstRow = std::max(0, int(std::ceil(bottom - 0.5f)));
    const int lastRow = std::min(int(size.y) - 1, int(std::floor(top - 0.5f)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const float y = float(row) + 0.5f;
        float left = -INFINITY, right = INFINITY;
        for (const Edge& edge : std::span(edges.data(), count)) {
            const float bound = edge.offset - edge.slope * y;
            if (edge.side > 0) {
                left = std::max(left, bound);
            } else if (edge.side < 0) {
                right = std::min(right, bound);
            } else if (bound > 0) {
                right = -INFINITY;
            }
        }
        if (!(left <= right)) continue;
        const int first = std::max(0, int(std::ceil(left - 0.5f)));
        const int last = std::min(int(size.x) - 1, int(std::floor(right - 0.5f)));
        for (int from = first; from <= last; from = (from / kWordBits + 1) * kWordBits) {
            const int to = std::min(last, (from / kWordBits + 1) * kWordBits - 1);
            Word& word = rows[size_t(row * words + from / kWordBits)];
            const uint64_t bits = Bits(from, to);
            if ((bits & ~word.covered) == 0) continue;
            word.covered |= bits;
            const float nearest = std::min(a * (float(from) + 0.5f), a * (float(to) + 0.5f)) + b * y + c;
            const float depth = nearest > 0 ? 1 / nearest : INFINITY;
            word.depth = std::max(word.depth, depth * (1 + kDepthShare) + kDepthGap);
            empty = false;
        }
    }
}

void CoverMap::Finish() {
    const int height = int(size.y);
    bands.assign(size_t((height + kBandRows - 1) / kBandRows * words), {~0ull, 0});
    if (empty) return;
    for (int row = 0; row < height; ++row) {
        for (int word = 0; word < words; ++word) {
            const Word& one = rows[size_t(row * words + word)];
            Word& band = bands[size_t(row / kBandRows * words + word)];
            band.covered &= one.covered;
            band.depth = std::max(band.depth, one.depth);
        }
    }
}

bool CoverMap::Hides(const Bounds& box) const {
    if (empty) return false;
    float nearest = INFINITY;
    Vec2 low(INFINITY), high(-INFINITY);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 c = viewProjection * Vec4(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                             corner & 4 ? box.max.z : box.min.z, 1);
        if (c.w < kNearest) return false;
        nearest = std::min(nearest, c.w);
        const Vec2 pixel = (Vec2(c) / c.w * 0.5f + 0.5f) * size;
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A pixel's centre more, on each side.
    const int first = std::max(0, int(std::ceil(low.x - 0.5f)) - 1);
    const int last = std::min(int(size.x) - 1, int(std::floor(high.x - 0.5f)) + 1);
    const int firstRow = std::max(0, int(std::ceil(low.y - 0.5f)) - 1);
    const int lastRow = std::min(int(size.y) - 1, int(std::floor(high.y - 0.5f)) + 1);
    if (first > last || firstRow > lastRow) return false;
    const auto hidden = [&](const Word& word, uint64_t bits) {
        return (word.covered & bits) == bits && word.depth < nearest;
    };
    // A band of rows at a time, and only where a band falls short, row by row.
    for (int band = firstRow / kBandRows; band <= lastRow / kBandRows; ++band) {
        for (int from = first; from <= last; from = (from / kWordBits + 1) * kWordBits) {
            const int word = from / kWordBits;
            const uint64_t bits = Bits(from, std::min(last, (word + 1) * kWordBits - 1));
            if (hidden(bands[size_t(band * words + word)], bits)) continue;
            const int bandEnd = std::min(lastRow, (band + 1) * kBandRows - 1);
            for (int row = std::max(firstRow, band * kBandRows); row <= bandEnd; ++row) {
                if (!hidden(rows[size_t(row * words + word)], bits)) return false;
            }
        }
    }
    return true;
}

}  // namespace sl
