/*
 * Shows licenses and store sections as rows that are owned, on sale or locked, and handles their
 * purchase. Each row loads its own texts and leaves price, level and buttons to Ownership::Show. A
 * purchase goes to the database first; if it succeeds, the row is loaded again and the lists that
 * depend on it are refreshed. A new store level refreshes the lists too.
 */
#include "game/computer/ManageLists.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/computer/ItemLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"

namespace sl {

namespace {

LocalizedString TitleOf(const SectionSO& section) {
    return (section.isStorage ? Strings().storageTitle : Strings().growthTitle).With(section.sectionName);
}

}  // namespace

LocalizedString LevelText(int level) {
    return LocalizedString::Plain("{0} {1}").With(Strings().level, level);
}

std::string WholeDollars(float price) {
    // Rounds for display only: 149.6 shows as $150, though the price itself is unchanged.
    return fmt::format("${:.0f}", price);
}

void Ownership::Show(float cost, int level, bool isOwned, bool prerequisiteOwned) const {
    // All three conditions must hold. At store level 4, an item that needs level 3 is still locked
    // while its prerequisite is not owned.
    const bool onSale = !isOwned && prerequisiteOwned && Refs().storeDatabase->storeLevel >= level;
    price->SetText(WholeDollars(cost));
    priceLocked->SetText(WholeDollars(cost));
    requiredLevel->Bind(LevelText(level));
    owned->SetActive(isOwned);
    purchaseBtn->SetActive(onSale);
    // Hides or shows the label's parent, so whatever else is in that group goes with it.
    requiredLevel->gameObject->Parent()->SetActive(!isOwned && !onSale);
}

void LicenseIconGrid::CreateIconGrid(const std::vector<ProductSO*>& items) {
    gameObject->SetActive(true);
    // Spare slots get an empty sprite, or a reused grid would keep icons of the last license.
    // Items beyond the last slot are not shown.
    for (size_t i = 0; i < pos.size(); ++i) pos[i]->SetSprite(i < items.size() ? items[i]->itemIcon : Sprite());
}

void LicenseIconGrid::CleanGrid() {
    gameObject->SetActive(false);
}

void LicenseRowCellView::LoadData(LicenseSO& data) {
    licenseData = &data;
    licenseName->SetArguments(data.title);
    // A reused row may need a different grid this time, so the old one is hidden before the
    // choice.
    if (activeGrid) activeGrid->CleanGrid();
    const size_t count = data.items.size();
    // Five, six and seven items have grids of their own; any other count, such as 3, falls to
    // grid4.
    activeGrid = count == 5 ? grid5 : count == 6 ? grid6 : count == 7 ? grid7 : grid4;
    activeGrid->CreateIconGrid(data.items);
    Show(data.price, data.requiredLevel, Refs().storeDatabase->Owns(&data));
}

void LicenseRowCellView::PurchaseLicense() {
    if (!Refs().storeDatabase->PurchaseLicense(*licenseData)) return RefuseForCash();
    LoadData(*licenseData);
    ShowSuccess(Strings().licenseAccquired);
    // The product rows work out their locks when loaded, so they must be loaded again for the new
    // license to open them.
    gridPanel.As<LicensePanel>()->productsPanel->RefreshData();
}

void GrowthRowCellView::LoadData(SectionSO& data) {
    const StoreDatabase& database = *Refs().storeDatabase;
    const SectionSO* before = data.requiredSection;
    // A section that requires no other counts as having its prerequisite.
    const bool prerequisiteOwned = !before || database.Owns(before);
    sectionData = &data;
    sectionName->Bind(TitleOf(data));
    description->Bind(data.des);
    requiredSection->Bind(before ? LocalizedString::Plain("{0} {1}").With(Strings().require, TitleOf(*before)) : "");
    requiredSection->SetColor(prerequisiteOwned ? kGreen : kRed);
    Show(data.price, data.requiredLevel, database.Owns(&data), prerequisiteOwned);
    // Raised last, so that listeners find the row already filled in.
    loaded.Raise(data);
}

void GrowthRowCellView::PurchaseSection() {
    StoreDatabase& database = *Refs().storeDatabase;
    SectionSO& section = *sectionData;
    // Storage and growth sections are unlocked by different calls, but a refusal by either ends
    // here with nothing changed in the row.
    if (!(section.isStorage ? database.UnlockStorageSection(section) : database.UnlockSection(section))) {
        return RefuseForCash();
    }
    LoadData(section);
    ShowSuccess(Strings().sectionOpened);
    // Owning this section may put another that requires it on sale, so the whole list is redrawn.
    gridPanel->RefreshData();
}

void LicensePanel::RefreshData() {
    PCGridPanel::RefreshData();
    // Carries each refresh of the licenses over to the products, including the one that a new
    // store level sets off.
    productsPanel->RefreshData();
}

void LicensePanel::OnStart() {
    PCGridPanel::OnStart();
    Refs().storeDatabase->onLevelUpdate.Subscribe(*this, &LicensePanel::RefreshData);
}

std::vector<LicenseSO*> LicensePanel::LoadData() {
    return Refs().storeDatabase->allLicensesData;
}

void GrowthPanel::OnStart() {
    PCGridPanel::OnStart();
    Refs().storeDatabase->onLevelUpdate.Subscribe(*this, &GrowthPanel::RefreshData);
}

std::vector<SectionSO*> GrowthPanel::LoadData() {
    return Refs().storeDatabase->allSections;
}

std::vector<SectionSO*> StoragePanel::LoadData() {
    return Refs().storeDatabase->allStorageSections;
}

}  // namespace sl
