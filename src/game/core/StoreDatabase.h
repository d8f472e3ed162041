#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/Asset.h"

namespace sl {

class DecorSO;
class ItemSO;
class LicenseSO;
class Pickable;
class ProductSO;
class SectionSO;
class StoreProperties;

/// Row i of the level table belongs to level i + 1: what it takes to leave that level, and the prize for reaching it.
struct LevelConfig {
    int expRequired = 0;
    int energy = 0;
    int cash = 0;
};

/// The catalog and the player's economy. Every change of cash, energy or experience goes through here, and is shown,
/// reported and saved at once.
class StoreDatabase final : public Component {
public:
    static constexpr int kMostEnergy = 99999;

    std::vector<std::unique_ptr<Asset>> assets;
    /// In the row order of the items table.
    std::vector<ItemSO*> allItemData;
    std::map<std::string, ItemSO*, std::less<>> allItemDataDictionary;
    std::vector<ItemSO*> allFurnituresData;
    std::vector<LicenseSO*> allLicensesData;
    std::vector<SectionSO*> allSections;
    std::vector<SectionSO*> allStorageSections;
    std::vector<DecorSO*> allDecors;
    std::vector<ItemSO*> allTrashData;
    /// A store's index here is its ID.
    std::vector<Ref<StoreProperties>> allStores;
    std::vector<LicenseSO*> licensesUnlocked;
    std::vector<SectionSO*> sectionsUnlocked;
    std::vector<SectionSO*> storageSectionUnlocked;
    /// Every loose pickable; they add and remove themselves.
    std::vector<Ref<Pickable>> spawnedPickables;
    std::vector<LevelConfig> levelExpConfig;

    float cash = 0;
    int energy = 0;
    int storeLevel = 1;
    /// Gathered within the current level.
    int exp = 0;
    std::string storeName;
    bool storeNameChanged = false;
    int currentActiveStore = 0;

    Event<StoreProperties&> storeChanged;
    Event<> onStoreNameChanged;
    /// At each level gained, with the new level and 0.
    Event<int, int> onLevelUpdate;
    Event<> onLicenseUnlock;
    Event<> onSectionUnlock;
    Event<> onStorageSectionUnlock;
    /// With the amount, and whether an ad earned it.
    Event<float, bool> cashUpdate;

    /// The store the player is in, or null.
    Ref<StoreProperties> GetCurrentStore() const;
    void GenerateItemDatabase();
    /// Throws for a key that the catalog does not hold, or (GetProduct) holds as something else.
    ItemSO& GetItem(std::string_view key) const;
    ProductSO& GetProduct(std::string_view key) const;
    bool Owns(const LicenseSO* license) const;
    /// A store section or a storage section.
    bool Owns(const SectionSO* section) const;
    /// The products of the owned licenses, in their order.
    std::vector<ProductSO*> OwnedProducts() const;
    /// The row of the current level.
    const LevelConfig& CurrentLevel() const;

    /// Shows the figures on the HUD without counting up to them.
    void UpdateCurrency();
    /// Refuses an amount that is not finite, and a loss that would leave debt unless it is forced.
    bool AddCash(float amount, std::string_view placement, bool isRw = false, bool force = false);
    bool AddEnergy(int amount, std::string_view placement, bool isRw = false);
    void AddExp(int amount);
    /// Keeps the level within the table.
    void SetLevel(int level);

    // These test the cash alone: the screens test the level and the prerequisite.
    bool PurchaseLicense(LicenseSO& license);
    bool UnlockSection(SectionSO& section);
    bool UnlockStorageSection(SectionSO& section);
    void OpenSections(const std::vector<SectionSO*>& sections);
    void OpenStorageSection(const std::vector<SectionSO*>& sections);

    void UpdateStoreName(std::string name, bool changed);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = int(list.size()); n > 1; --n) std::swap(list[Random().Range(0, n)], list[n - 1]);
    }

private:
    void Start() override { UpdateCurrency(); }
    void Update() override;
    void ShowAndSaveCurrency();
    void RescueLostObjects();

    float worldStateScanTime = 5;
};

}  // namespace sl
