#pragma once

#include "engine/text/LocalizedString.h"
#include "game/computer/PCGridPanel.h"
#include "game/core/LicenseSO.h"
#include "game/core/SectionSO.h"

namespace sl {

class Image;
class ProductsPanel;
class Text;

/// "Level 4", in whichever language is selected.
LocalizedString LevelText(int level);
/// "$300".
std::string WholeDollars(float price);

/// The foot of a cell for something that is bought once: it is owned, on sale, or locked.
struct Ownership {
    Ref<Text> price, priceLocked;
    /// Its parent is what shows while the thing is locked.
    Ref<Text> requiredLevel;
    Ref<GameObject> purchaseBtn, owned;

    void Show(float cost, int level, bool isOwned, bool prerequisiteOwned = true) const;
};

/// A row of slots for a license's products. It shows as many as it has room for.
class LicenseIconGrid final : public Component {
public:
    std::vector<Ref<Image>> pos;

    void CreateIconGrid(const std::vector<ProductSO*>& items);
    void CleanGrid();
};

class LicenseRowCellView final : public PCScrollRowCellView<LicenseSO>, public Ownership {
public:
    Ref<Text> licenseName;
    Ref<LicenseIconGrid> grid4, grid5, grid6, grid7;

    void LoadData(LicenseSO& data) override;
    void PurchaseLicense();

private:
    LicenseSO* licenseData = nullptr;
    Ref<LicenseIconGrid> activeGrid;
};

/// A section of the shop or of its stock room.
class GrowthRowCellView final : public PCScrollRowCellView<SectionSO>, public Ownership {
public:
    Ref<Text> sectionName, description, requiredSection;
    Event<const SectionSO&> loaded;

    void LoadData(SectionSO& data) override;
    void PurchaseSection();

private:
    SectionSO* sectionData = nullptr;
};

class LicensePanel final : public PCGridPanel<LicenseSO> {
public:
    Ref<ProductsPanel> productsPanel;

    /// The product list too.
    void RefreshData() override;

private:
    void OnStart() override;
    std::vector<LicenseSO*> LoadData() override;
};

class GrowthPanel : public PCGridPanel<SectionSO> {
    void OnStart() override;
    std::vector<SectionSO*> LoadData() override;
};

class StoragePanel final : public GrowthPanel {
    std::vector<SectionSO*> LoadData() override;
};

}  // namespace sl
