#pragma once

#include <string>
#include <vector>

#include "game/core/InteractableData.h"

namespace sl {

/// Stands for the product of an empty carton or shelf face.
inline constexpr const char* kNoItem = "NoItem";

struct PickableData : InteractableData {
    std::string itemDataKey;
    Vec3 position;
    /// Euler degrees.
    Vec3 rotation;
    /// It lay loose or was being carried, and so falls when it is restored.
    bool hasRigidbody = false;

    const char* Kind() const override { return "PickableData"; }
    void Fields(Archive& archive) override {
        archive("itemDataKey", itemDataKey)("position", position)("rotation", rotation)("hasRigidbody", hasRigidbody);
    }
};

struct PlaceableData : PickableData {
    static constexpr int kNoStore = -1;

    int storeID = kNoStore;
    bool isStationary = false;

    const char* Kind() const override { return "PlaceableData"; }
    void Fields(Archive& archive) override {
        PickableData::Fields(archive);
        archive("storeID", storeID)("isStationary", isStationary);
    }
};

struct ItemAreaData {
    std::string itemDataKey = kNoItem;
    /// The occupied slots, in slot order.
    std::vector<int> itemPosIndex;

    void Fields(Archive& archive) { archive("itemDataKey", itemDataKey)("itemPosIndex", itemPosIndex); }
};

struct ContainerData : PlaceableData {
    /// One for each face, in the furniture's order.
    std::vector<ItemAreaData> areas;

    const char* Kind() const override { return "ContainerData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("areas", areas);
    }
};

/// Its `itemDataKey` names the empty carton.
struct ItemBoxData : PickableData {
    std::string productDataKey = kNoItem;
    int itemLeft = 0;
    bool isOpen = false;
    /// Set by the rack that holds the carton.
    int rackSlot = -1;

    const char* Kind() const override { return "ItemBoxData"; }
    void Fields(Archive& archive) override {
        PickableData::Fields(archive);
        archive("productDataKey", productDataKey)("itemLeft", itemLeft)("isOpen", isOpen)("rackSlot", rackSlot);
    }
};

struct RackData : PlaceableData {
    std::vector<ItemBoxData> itemBoxes;

    const char* Kind() const override { return "RackData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("itemBoxes", itemBoxes);
    }
};

}  // namespace sl
