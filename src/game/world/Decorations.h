#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/world/DecorKinds.h"

namespace sl {

class ItemSO;
class MeshRenderer;
class Rect;
class StoreProperties;

/// One of a store's six decoration slots. An option's place in the list chooses its texture, skin or look.
class DecorSlot : public Component {
public:
    std::vector<DecorSO*> options;

    /// Activates the first option.
    void SetDefault();
    /// The place of the option that is applied; 0 while none is.
    int CurrentIndex() const { return current.value_or(0); }

protected:
    /// Deactivates the decoration that was applied and shows this one, unless they are the same.
    void Apply(const DecorSO& decor);

private:
    virtual void Show(int index) = 0;

    std::optional<int> current;
};

/// A slot that swaps the texture of one material, and so changes everything made of it at once.
class TextureSlot : public DecorSlot {
public:
    MaterialPtr material;
    /// One for each option.
    std::vector<TexturePtr> textures;

private:
    void Show(int index) override { material->texture = textures.at(index); }
};

class FloorDecoration final : public TextureSlot {
public:
    void SetFloorDecor(const FloorDecorSO& decor) { Apply(decor); }
};

class WallDecoration final : public TextureSlot {
public:
    void SetWallDecor(const WallDecorSO& decor) { Apply(decor); }
};

class CashierTableDecoration final : public TextureSlot {
public:
    void SetCashierTableDecor(const CashierTableDecorSO& decor) { Apply(decor); }
};

/// The picture behind the store's name, and how high the name sits on it.
class LogoBanner final : public Component {
public:
    /// One of each for every sign option.
    std::vector<MaterialPtr> bannerMatList;
    std::vector<float> textYOffset;
    Ref<MeshRenderer> bannerRenderer;
    Ref<Rect> textTransform;

    void SetBanner(int index);
};

class SignDecoration final : public DecorSlot {
public:
    Ref<LogoBanner> logoBanner;

    void SetSign(const SignDecorSO& decor) { Apply(decor); }

private:
    void Show(int index) override { logoBanner->SetBanner(index); }
};

class UniformDecoration final : public DecorSlot {
public:
    /// With the uniform's index, for the store's checkout tables and its hiring manager.
    Event<int> uniformChanged;

    void SetUniformDecor(const UniformDecorSO& decor) { Apply(decor); }

private:
    void Show(int index) override { uniformChanged.Raise(index); }
};

class ShelvesDecoration final : public DecorSlot {
public:
    Ref<StoreProperties> storeProperties;
    /// The two kinds of furniture that take a skin.
    std::array<const ItemSO*, 2> shelvesItemSO{};

    /// Waits for the store's start-up scan, which finds the saved furniture.
    void SetShelves(const ShelvesDecorSO& decor) { StartRoutine(IE_SetShelves(&decor)); }
    /// For whatever is newly delivered: enters display furniture in the main store, and gives it the present skin.
    void ChangeSkinContainer(GameObject& obj);

private:
    Routine IE_SetShelves(const ShelvesDecorSO* decor);
    void Show(int index) override;
};

}  // namespace sl
