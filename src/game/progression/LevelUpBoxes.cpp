#include "game/progression/LevelUpBoxes.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LicenseSO.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/ProductSO.h"
#include "game/core/SectionSO.h"

namespace sl {
namespace {

constexpr float kFirstCellDelay = 0.2f, kCellInterval = 0.1f;

}  // namespace

void LevelUpBox::ClearGrid() {
    StopAllRoutines();
    for (Ref<GameObject> cell : std::exchange(itemLevelUpBoxes, {})) Destroy(cell);
}

Routine LevelUpBox::IE_Fill(std::vector<Cell> cells) {
    co_await RealSeconds(kFirstCellDelay);
    for (const Cell& cell : cells) {
        const Ref<ItemLevelUpBox> box =
            itemLevelUpBoxes.emplace_back(Spawn(cellTemplate, itemParent))->Get<ItemLevelUpBox>();
        box->itemName->Bind(cell.name);
        box->icon->SetSprite(cell.icon);
        co_await RealSeconds(kCellInterval);
    }
}

void LevelUpLicenseBox::CreateList(const LicenseSO& license) {
    licenseName->SetArguments(license.title);
    std::vector<Cell> cells;
    for (const ProductSO* product : license.items) {
        cells.push_back({LocalizedString::Plain(product->itemName + " " + product->itemBrand), product->itemIcon});
    }
    StartRoutine(IE_Fill(std::move(cells)));
}

void LevelUpGrowthBox::CreateList(const std::vector<const SectionSO*>& sections) {
    std::vector<Cell> cells;
    for (const SectionSO* section : sections) {
        const LocalizedString& title = section->isStorage ? Strings().storageTitle : Strings().growthTitle;
        cells.push_back({title.With(section->sectionName), section->isStorage ? storageIcon : sectionIcon});
    }
    StartRoutine(IE_Fill(std::move(cells)));
}

}  // namespace sl
