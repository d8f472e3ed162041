#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Collider;
class Container;
class ItemArea;
class Outline;
class ProductSO;
class StoreProperties;

/// One unit of a product: on a shelf face, in a carton, or with a customer. Its origin is at its centre.
/// Until it reaches a counter it has no outline and no collider: a face outlines all of its units at once.
class Item final : public Component {
public:
    ProductSO* productData = nullptr;
    /// A child that holds the mesh.
    Ref<Transform> graphic;

    /// The face that it stands on, that face's furniture and its slot there; null once it has been removed.
    Ref<ItemArea> area;
    Ref<Container> container;
    int slot = 0;
    /// What the customer who took it will pay.
    float priceWhenPicked = 0;
    /// It lies on a counter, waiting to be scanned.
    bool checkingOut = false;
    /// Both are made when it is first laid on a counter.
    Ref<Collider> itemCollider;
    Ref<Outline> outline;

    /// A new unit as a child of `parent`.
    static Item& Create(const ProductSO& product, GameObject& parent);

    /// Flies in an arc to a point of the world. Give it its new parent first: the target moves with that.
    void OnMove(Vec3 targetPos);
    void StopMove();
    /// A hop of the graphic alone.
    void MoveVisual();
    /// Takes it off its face, if it is on one. It stays where it is until someone moves or destroys it.
    void OnRemove();
    /// Freezes its price.
    void OnPicked();
    /// Sets `checkingOut`, and lets a finger find it for as long.
    void SetAwaitingScan(bool awaiting);
    void SetLayer(Layer newLayer);
    /// Draws it over the world for the first part of a flight out of the hands.
    void LeaveFirstPerson();

private:
    friend class StoreProperties;

    /// The store whose registry holds it.
    Ref<StoreProperties> displayedIn;
};

}  // namespace sl
