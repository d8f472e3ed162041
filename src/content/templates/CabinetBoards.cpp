/*
 * Fits a fridge cabinet with three boards sized from its bay count: one over the whole outline and
 * one for each flank.
 */
#include "content/templates/CabinetBoards.h"

#include "content/models/furniture/CoolerModels.h"
#include "engine/render/BackPanel.h"

namespace sl {

void AddFridgeBoards(GameObject& cabinet, int bays) {
    const Bounds screen = fridge::Screen(bays);
    cabinet.Add<BackPanel>(Vec2(screen.min), Vec2(screen.max), screen.min.z);
    // Turned so that the flanks' depth runs along the cabinet's X.
    GameObject& flanks = cabinet.AddChild("Flanks", {}, {0, 90, 0});
    const Bounds flank = fridge::Flank(bays);
    // The quarter turn maps the child's X to the cabinet's negative Z, so both Z limits are
    // negated and swapped to keep low below high.
    const Vec2 low{-flank.max.z, flank.min.y}, high{-flank.min.z, flank.max.y};
    flanks.Add<BackPanel>(low, high, flank.min.x, flank.max.x);
    flanks.Add<BackPanel>(low, high, -flank.max.x, -flank.min.x);
}

}  // namespace sl
