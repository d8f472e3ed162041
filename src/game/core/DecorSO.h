#pragma once

#include "engine/render/Texture.h"
#include "engine/text/LocalizedString.h"
#include "game/core/SavableSO.h"

namespace sl {

class StoreDecorationManager;

struct DecorSaveState final : SaveState {
    /// It is the one applied in its slot.
    bool selected = false;

    void Fields(Archive& archive) override {
        SaveState::Fields(archive);
        archive("selected", selected);
    }
};

/// One look for one of a store's six decoration slots.
class DecorSO : public SavableSO {
public:
    LocalizedString decorName;
    Sprite decorIcon;
    Sprite preview;
    int requiredLevel = 0;
    float price = 0;

    DecorSaveState& GetSaveState() { return static_cast<DecorSaveState&>(saveState()); }
    void SetPrice(float newPrice) { price = newPrice; }
    /// The name of its class, for analytics.
    virtual const char* Kind() const = 0;
    void OnDeserializationDone() override;
    /// Saves the choice and applies it to every store.
    void Activate() override;
    void Deactivate() override;

private:
    virtual void ApplyTo(StoreDecorationManager& slots) = 0;
    std::unique_ptr<SaveState> NewState() const override { return std::make_unique<DecorSaveState>(); }
};

}  // namespace sl
