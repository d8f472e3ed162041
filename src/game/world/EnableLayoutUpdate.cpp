/*
 * Lays out the queued grids once a frame while the window is open; outside it, the queue is left
 * to wait.
 */
#include "game/world/EnableLayoutUpdate.h"

#include "game/world/GridLayout3D.h"

namespace sl {

void EnableLayoutUpdate::Update() {
    if (activeTime <= 0) return;
    activeTime -= Time::Delta();
    auto& grids = Scene::Get<OutdatedLayouts>().grids;
    for (const Ref<GridLayout3D>& grid : grids) {
        if (!grid) continue;
        grid->outdated = false;
        grid->UpdateLayout();
    }
    grids.clear();
}

}  // namespace sl
