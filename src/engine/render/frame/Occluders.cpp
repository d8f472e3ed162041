#include "engine/render/frame/Occluders.h"

#include "engine/render/Camera.h"

namespace sl {

namespace {

/// A board further off hides little, and each one costs every object a test.
constexpr float kReach = 12;
constexpr size_t kMostBoards = 24;

}  // namespace

void Occluders::Gather(const View& view) {
    boards.clear();
    eye = view.eye;
    cover.Clear(view.size, view.viewProjection, view.samples > 0);
    if (view.castersOnly) {
        cover.Finish();
        return;
    }
    const LayerMask hidden = Scene::Get<MainCamera>().hiddenLayers;
    for (const BackPanel* panel : BackPanel::All()) {
        if (hidden.Has(panel->gameObject->GetLayer())) continue;
        const std::optional<Occluder> board = panel->From(view.eye);
        if (!board || board->distance >= kReach || !view.Sees(board->middle, board->radius)) continue;
        // A little wider than the ball round the board, for rounding; from inside that ball, every way.
        const float across = board->radius * 1.01f + 0.01f;
        const float cosine =
            across < board->distance ? std::sqrt(1 - (across * across) / (board->distance * board->distance)) : -1;
        boards.push_back({*board, Normalized(board->middle - view.eye), cosine});
    }
    const size_t kept = std::min(boards.size(), kMostBoards);
    std::ranges::partial_sort(boards, boards.begin() + long(kept), {},
                              [](const Board& board) { return board.board.distance; });
    boards.resize(kept);
    for (const Board& board : boards) cover.Cover(board.board.face);
    cover.Finish();
}

template <typename Hides>
bool Occluders::AnyBoard(Vec3 inside, const Hides& hides) const {
    // What a board hides lies wholly behind it, so that this point, too, is seen through it.
    const Vec3 toward = Normalized(inside - eye);
    return std::ranges::any_of(boards, [&](const Board& board) {
        return glm::dot(toward, board.toward) >= board.cosine && hides(board.board);
    });
}

bool Occluders::Hide(Vec3 center, float radius) const {
    return AnyBoard(center, [&](const Occluder& board) { return board.Hides(center, radius); }) ||
           cover.Hides({center - radius, center + radius});
}

bool Occluders::Hide(const Bounds& box) const {
    return AnyBoard(box.Center(), [&](const Occluder& board) { return board.Hides(box); }) || cover.Hides(box);
}

}  // namespace sl
