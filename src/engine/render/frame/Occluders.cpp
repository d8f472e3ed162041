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
    cover.Clear(view.size, view.viewProjection, view.samples > 0);
    if (view.castersOnly) {
        cover.Finish();
        return;
    }
    const LayerMask hidden = Scene::Get<MainCamera>().hiddenLayers;
    for (const BackPanel* panel : BackPanel::All()) {
        if (hidden.Has(panel->gameObject->GetLayer())) continue;
        const std::optional<Occluder> board = panel->From(view.eye);
        if (board && board->distance < kReach && view.Sees(board->middle, board->radius)) boards.push_back(*board);
    }
    const size_t kept = std::min(boards.size(), kMostBoards);
    std::ranges::partial_sort(boards, boards.begin() + long(kept), {}, &Occluder::distance);
    boards.resize(kept);
    for (const Occluder& board : boards) cover.Cover(board.face);
    cover.Finish();
}

bool Occluders::Hide(Vec3 center, float radius) const {
    return std::ranges::any_of(boards, [&](const Occluder& board) { return board.Hides(center, radius); }) ||
           cover.Hides({center - radius, center + radius});
}

bool Occluders::Hide(const Bounds& box) const {
    return std::ranges::any_of(boards, [&](const Occluder& board) { return board.Hides(box); }) || cover.Hides(box);
}

}  // namespace sl
