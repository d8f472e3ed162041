/*
 * Switches a decoration slot between its options. Apply deactivates the old option, records the
 * new index and leaves the visible change to Show. For shelves, Show reskins the containers
 * already listed, and ChangeSkinContainer lists a single one and gives it the current skin.
 */
#include "game/world/Decorations.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Rect.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/world/Container.h"
#include "game/world/StoreProperties.h"

namespace sl {

void DecorSlot::SetDefault() {
    if (!options.empty()) options.front()->Activate();
}

void DecorSlot::Apply(const DecorSO& decor) {
    const int index = int(std::ranges::find(options, &decor) - options.begin());
    // A decoration that is not among the options, or is already in place, changes nothing.
    if (index == std::ssize(options) || index == current) return;
    if (current) options[*current]->Deactivate();
    current = index;
    Show(index);
}

void LogoBanner::SetBanner(int index) {
    bannerRenderer->SetMaterial(bannerMatList.at(index));
    // Only the height changes; the same index picks material and offset.
    textTransform->SetPosition({textTransform->Position().x, textYOffset.at(index)});
}

void ShelvesDecoration::ChangeSkinContainer(GameObject& obj) {
    const Ref<Container> container = obj.Get<Container>();
    if (!container || !dynamic_cast<const ContainerSO*>(container->itemData)) return;
    Refs().storeProperties->AddContainer(container);
    container->ChangeContainerSkin(CurrentIndex(), shelvesItemSO[0], shelvesItemSO[1]);
}

Routine ShelvesDecoration::IE_SetShelves(const ShelvesDecorSO* decor) {
    // Show reaches only containers already on the list, so the choice waits until the store has
    // finished starting.
    co_await Until([this] { return storeProperties->isStartDone; });
    Apply(*decor);
}

void ShelvesDecoration::Show(int index) {
    for (const Ref<Container>& container : storeProperties->containersList) {
        if (container) container->ChangeContainerSkin(index, shelvesItemSO[0], shelvesItemSO[1]);
    }
}

}  // namespace sl
