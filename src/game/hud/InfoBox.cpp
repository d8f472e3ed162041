/*
 * Shows a carton's contents, redrawing only when the item or the unit count differs from the last
 * one shown.
 */
#include "game/hud/InfoBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ProductSO.h"

namespace sl {

void InfoBox::ShowInfo(const ProductSO* product, int units, const BoxSO* boxData, Ref<GameObject> carton) {
    // Set before the early return, because another carton with the same contents must still become
    // the one that Update watches.
    inspectingObject = carton;
    const ItemSO* item = product ? static_cast<const ItemSO*>(product) : boxData;
    // Gives empty cartons one count, so the comparison below depends on the box alone.
    if (!product) units = 0;
    if (item == shownItem && units == shownUnits) return;
    shownItem = item;
    shownUnits = units;

    const LocalizedString name =
        product ? LocalizedString("hud.product").With(product->itemNameLocalized, product->itemBrand)
                : LocalizedString("hud.empty");
    itemName->SetArguments(name);
    count->SetArguments(units);
    icon->SetSprite(item ? item->itemIcon : Sprite());
    icon->gameObject->SetActive(bool(icon->GetSprite()));
}

void InfoBox::Update() {
    if (!inspectingObject) gameObject->SetActive(false);
}

}  // namespace sl
