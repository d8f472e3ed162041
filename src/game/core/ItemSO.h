#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "game/core/Asset.h"

namespace sl {

enum class ItemType { Product, Furniture };

/// A catalog entry that can put its object into the world.
class BaseSO : public Asset {
public:
    /// For a product, this builds one unit.
    Template itemTemplate;

    virtual Ref<GameObject> Spawn(Vec3 position, Quat rotation) const;
    /// The bare template as a child of `parent`. A save can name any item here: one that is no T throws, and is gone.
    template <class T>
    T& SpawnUnder(GameObject& parent) const {
        const Ref<GameObject> object = SpawnTemplate(parent);
        if (const Ref<T> spawned = object->Get<T>()) return *spawned;
        Reject(*object);
    }

private:
    Ref<GameObject> SpawnTemplate(GameObject& parent) const;
    [[noreturn]] void Reject(GameObject& object) const;
};

class ItemSO : public BaseSO {
public:
    /// Save records and orders name the item by this.
    std::string serializationKey;
    ItemType type = ItemType::Furniture;
    /// How sharply customers mind a price above the market's.
    float rate = 0;
    /// What one package costs: a full carton of a product, one piece of anything else.
    float packagePrice = 0;
    float deliveryTime = 0;
    Sprite itemIcon;
    std::string itemName;
    std::string itemBrand;
    bool isNew = false;
    LocalizedString itemNameLocalized;

    virtual float GetUnitPrice() const { return packagePrice; }
};

/// An empty carton of one size.
class BoxSO final : public ItemSO {};

/// Display furniture.
class ContainerSO final : public ItemSO {
public:
    LocalizedString containerTypeLocalized;
    Sprite containerIcon;
};

class RackSO final : public ItemSO {
public:
    LocalizedString rackName;
};

}  // namespace sl
