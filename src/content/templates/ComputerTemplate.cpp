/*
 * Gives the computer its icon and a template that builds a placeable PC which can't burn; the near
 * mesh serves as icon, bounds and placing preview alike.
 */
#include "content/templates/ComputerTemplate.h"

#include "content/models/furniture/ComputerModel.h"
#include "content/templates/PlaceableTemplate.h"
#include "game/core/ItemSO.h"
#include "game/world/PC.h"

namespace sl {

void FurnishComputer(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{ComputerMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) {
        auto& pc = object.Add<PC>();
        AddModel(object, ComputerMesh());
        MakePlaceable(pc, item, ComputerMesh().near->bounds, {{ComputerMesh().near}});
        pc.canBurn = false;
    };
}

}  // namespace sl
