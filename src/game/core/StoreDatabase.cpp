/*
 * Looks up catalog entries and changes cash, energy, experience and ownership. A purchase tests
 * the cash, records the entry as owned, takes the price through AddCash, saves the entry and
 * raises its own event last. AddCash and AddEnergy both end by redrawing the HUD and saving the
 * two figures together. GenerateItemDatabase has to run before a key can be looked up. Apart from
 * that, Update regularly brings back loose objects and the player once they have left the world.
 */
#include "game/core/StoreDatabase.h"

#include <climits>

#include "engine/physics/Rigidbody.h"
#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIManager.h"
#include "game/progression/LevelUpPanel.h"
#include "game/services/TrackerManager.h"
#include "game/world/ItemBox.h"
#include "game/world/MapGeometry.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

using ManagerOrder = Feature_MANAGER_ORDER::PRODUCT_TYPE;

constexpr float kRescueInterval = 5;
constexpr Vec3 kWorldReach{1000, 100, 1000};

// Testing for inside and negating the answer makes a NaN coordinate count as outside too. A height
// of -100 is still inside, -101 is not.
bool IsOutOfBounds(Vec3 position) {
    return !glm::all(glm::lessThanEqual(glm::abs(position), kWorldReach));
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

Ref<StoreProperties> StoreDatabase::GetCurrentStore() const {
    // A negative index turns into a huge size_t, so this one comparison rejects it as well as an
    // index past the end.
    return size_t(currentActiveStore) < allStores.size() ? allStores[currentActiveStore] : nullptr;
}

void StoreDatabase::GenerateItemDatabase() {
    for (ItemSO* item : allItemData) allItemDataDictionary[item->serializationKey] = item;
}

ItemSO& StoreDatabase::GetItem(std::string_view key) const {
    const auto entry = allItemDataDictionary.find(key);
    if (entry == allItemDataDictionary.end()) throw std::out_of_range(fmt::format("the catalog has no \"{}\"", key));
    return *entry->second;
}

ProductSO& StoreDatabase::GetProduct(std::string_view key) const {
    auto* product = dynamic_cast<ProductSO*>(&GetItem(key));
    if (!product) throw std::out_of_range(fmt::format("\"{}\" is not a product", key));
    return *product;
}

bool StoreDatabase::Owns(const LicenseSO* license) const {
    return Contains(licensesUnlocked, license);
}

bool StoreDatabase::Owns(const SectionSO* section) const {
    return Contains(sectionsUnlocked, section) || Contains(storageSectionUnlocked, section);
}

std::vector<ProductSO*> StoreDatabase::OwnedProducts() const {
    std::vector<ProductSO*> products;
    for (const LicenseSO* license : licensesUnlocked)
        products.insert(products.end(), license->items.begin(), license->items.end());
    return products;
}

const LevelConfig& StoreDatabase::CurrentLevel() const {
    return levelExpConfig.at(storeLevel - 1);
}

void StoreDatabase::UpdateCurrency() {
    Refs().uiManager->UpdateCurrency(true);
    Refs().uiManager->UpdateStoreLevel(storeLevel, float(exp));
}

bool StoreDatabase::AddCash(float amount, std::string_view placement, bool isRw, bool force) {
    const float newCash = cash + amount;
    // Only a loss can be refused for debt: with 10 in cash, -15 fails unless forced, while at -20
    // a gain of 5 passes and leaves -15.
    if (!std::isfinite(newCash) || (newCash < 0 && amount < 0 && !force)) return false;
    cash = RoundToCents(newCash);
    TrackerManager::instance->TrackSoftCurrency(amount, std::string(placement), isRw);
    ShowAndSaveCurrency();
    cashUpdate.Raise(amount, isRw);
    return true;
}

bool StoreDatabase::AddEnergy(int amount, std::string_view placement, bool isRw) {
    // The 64-bit sum cannot overflow. Energy never goes into debt, even by force, and a gain
    // beyond kMostEnergy is cut off, though the tracker is told the whole amount.
    const int64_t newEnergy = int64_t(energy) + amount;
    if (newEnergy < 0) return false;
    energy = int(std::min<int64_t>(newEnergy, kMostEnergy));
    TrackerManager::instance->TrackHardCurrency(amount, std::string(placement), isRw);
    ShowAndSaveCurrency();
    return true;
}

void StoreDatabase::ShowAndSaveCurrency() {
    Refs().uiManager->UpdateCurrency(false);
    Refs().saveManager->SaveCurrency(cash, energy);
}

// Climbs one level per call and recurses with what is left. If level 1 needs 100 and level 2 needs
// 200, 80 + 50 gives 130: the level becomes 2, and the inner call adds the remaining 30.
void StoreDatabase::AddExp(int amount) {
    exp = int(std::clamp<int64_t>(int64_t(exp) + amount, 0, INT_MAX));
    // At the last level, experience just adds up.
    const auto levelsUp = [this](int gathered) {
        return storeLevel < int(levelExpConfig.size()) && gathered >= CurrentLevel().expRequired;
    };
    if (levelsUp(exp)) {
        const int leftover = exp - CurrentLevel().expRequired;
        ++storeLevel;
        exp = 0;
        onLevelUpdate.Raise(storeLevel, 0);
        // The leftover is tested against the new level's row, so several levels gained at once
        // open the panel for the last one only.
        if (!levelsUp(leftover)) {
            Refs().uiManager->levelUpPanel->OpenLevelUp({storeLevel, CurrentLevel().energy, CurrentLevel().cash});
        }
        AddExp(leftover);
    }
    Refs().uiManager->UpdateStoreLevel(storeLevel, float(exp), amount);
    Refs().saveManager->SaveStoreLevel(storeLevel, exp);
}

void StoreDatabase::SetLevel(int level) {
    // An empty table yields level 1, where std::clamp would be undefined, its upper bound being
    // below the lower.
    storeLevel = std::max(1, std::min(level, int(levelExpConfig.size())));
}

bool StoreDatabase::PurchaseLicense(LicenseSO& license) {
    if (cash < license.price) return false;
    TrackerManager::instance->TrackManageOrder(ManagerOrder::_lisence, license.name, license.price);
    // Ownership is recorded before the cash changes, so listeners of cashUpdate already find the
    // license owned.
    licensesUnlocked.push_back(&license);
    AddCash(-license.price, "PurchaseLicense");
    Refs().saveManager->SaveLicense(license);
    onLicenseUnlock.Raise();
    return true;
}

bool StoreDatabase::UnlockSection(SectionSO& section) {
    if (cash < section.price) return false;
    TrackerManager::instance->TrackManageOrder(ManagerOrder::_growth, section.name, section.price);
    sectionsUnlocked.push_back(&section);
    OpenSections({&section});
    AddCash(-section.price, "PurchaseSection");
    Refs().saveManager->SaveSection(section);
    onSectionUnlock.Raise();
    return true;
}

bool StoreDatabase::UnlockStorageSection(SectionSO& section) {
    if (cash < section.price) return false;
    TrackerManager::instance->TrackManageOrder(ManagerOrder::_growth, section.name, section.price);
    storageSectionUnlocked.push_back(&section);
    OpenStorageSection({&section});
    AddCash(-section.price, "PurchaseStorageSection");
    Refs().saveManager->SaveStorage(section);
    onStorageSectionUnlock.Raise();
    return true;
}

// Opens the geometry in every store, not just the current one, and neither charges for the
// sections nor records them as owned.
void StoreDatabase::OpenSections(const std::vector<SectionSO*>& sections) {
    for (Ref<StoreProperties> store : allStores) store->mapGeometry->UnlockSection(sections);
}

void StoreDatabase::OpenStorageSection(const std::vector<SectionSO*>& sections) {
    for (Ref<StoreProperties> store : allStores) store->mapGeometry->UnlockStorageSection(sections);
}

void StoreDatabase::UpdateStoreName(std::string name, bool changed) {
    storeName = std::move(name);
    // Once set, the flag stays set: a later call with false does not clear it.
    storeNameChanged |= changed;
    Refs().saveManager->SaveStoreName(storeName);
    onStoreNameChanged.Raise();
}

void StoreDatabase::Update() {
    if (TimeManager::instance->gameTime <= worldStateScanTime) return;
    // Stepping from the last due time keeps scans on multiples of the interval. They follow game
    // time, so none falls due during a pause.
    worldStateScanTime += kRescueInterval;
    RescueLostObjects();
}

void StoreDatabase::RescueLostObjects() {
    const Vec3 spawnPoint = Refs().itemBoxFactory->spawnPos->Position();
    for (Ref<Pickable> pickable : spawnedPickables) {
        if (pickable->isPicking || !IsOutOfBounds(pickable->transform->Position())) continue;
        Rigidbody& body = pickable->GiveBody();
        body.MovePosition(spawnPoint);
        // Without this, an object that fell out would keep its falling speed at the spawn point.
        body.SetVelocity({});
    }
    Transform& player = *Refs().player->transform;
    if (IsOutOfBounds(player.Position())) player.SetPosition(spawnPoint);
}

}  // namespace sl
