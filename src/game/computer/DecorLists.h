#pragma once

#include "game/computer/PCGridPanel.h"
#include "game/services/TrackerRecords.h"
#include "game/world/DecorKinds.h"

namespace sl {

class DecorPreviewPanel;
class Image;
class SectionSO;
class Text;

/// The list of one kind of decoration.
class DecorSmallPanel : public PCGridPanel<DecorSO> {
public:
    /// One carousel serves all the pages.
    Ref<DecorPreviewPanel> decorPreviewPanel;

    void ShowDecorPreview(DecorSO& decor);
    void OnDeselected() override;

private:
    virtual bool Lists(const DecorSO& decor) const = 0;

    void OnStart() override;
    void OnDisable() override;
    std::vector<DecorSO*> LoadData() override;
};

template <class Kind>
class DecorKindPanel final : public DecorSmallPanel {
    bool Lists(const DecorSO& decor) const override { return dynamic_cast<const Kind*>(&decor); }
};

using FloorPanel = DecorKindPanel<FloorDecorSO>;
using WallPanel = DecorKindPanel<WallDecorSO>;
using ShelvesPanel = DecorKindPanel<ShelvesDecorSO>;
using SignPanel = DecorKindPanel<SignDecorSO>;
using UniformPanel = DecorKindPanel<UniformDecorSO>;
using CashierTablePanel = DecorKindPanel<CashierTableDecorSO>;

/// A decoration that is locked, on sale for cash or (with no price) for an ad, owned, or applied.
class DecorRowCellView final : public PCScrollRowCellView<DecorSO> {
public:
    /// It is the one inside the carousel.
    bool isPreview = false;
    Ref<Image> decorImage;
    Ref<Text> decorName, price;
    /// Its parent is what shows while the store's level is too low.
    Ref<Text> requiredLevel;
    Ref<GameObject> purchaseBtn, purchaseBtnRW, applyBtn, applied;
    /// The carousel's own row has none.
    Ref<GameObject> previewBtn;

    void LoadData(DecorSO& data) override;
    void PurchaseDecor();
    void PurchaseDecorRW();
    void ApplyDecor();
    void ShowDecorPreview();

private:
    void Unlock(DecorSO& decor);
    /// Reports the change, and shows it here and in the list.
    void Changed(const DecorSO& decor, Feature_DECOR_TRACK::ACTION_NAME action);

    DecorSO* decorData = nullptr;
};

/// Covers the sign page's tab until the first section is owned.
class SignPanelLocker final : public Component {
public:
    const SectionSO* section1Data = nullptr;

private:
    void OnEnable() override;
};

}  // namespace sl
