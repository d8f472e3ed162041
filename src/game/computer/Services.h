#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace sl {

class Text;

/// Help that is bought for energy.
class Service : public Component {
public:
    int price = 0;
    int requiredLevel = 0;
    Ref<Text> serviceRequiredLevel, priceText, priceTextLocked;
    Ref<GameObject> locked, purchaseBtn;

    virtual void OnPurchaseService() = 0;

protected:
    /// Takes the energy, or says why not.
    bool Charge(std::string_view placement);
    bool LevelReached() const;
    virtual void OnUpdate();

private:
    void Start() final;
    void Update() final { OnUpdate(); }
};

/// Takes away every empty carton that lies about.
class GarbageService final : public Service {
public:
    void OnPurchaseService() override;
};

class HireCashierService final : public Service {
public:
    static constexpr float kShiftSeconds = 300;

    /// Stands in for the purchase button while no checkout is free.
    Ref<GameObject> stopHiringBtn;

    void OnPurchaseService() override;

private:
    void OnUpdate() override;
};

}  // namespace sl
