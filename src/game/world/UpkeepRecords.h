/*
 * Save records for litter, mop buckets, fire extinguishers and their racks. Each names its kind
 * and passes its fields to the archive after those of its base, and a rack nests the records of
 * its tanks.
 */
#pragma once

#include "game/world/WorldRecords.h"

namespace sl {

// Litter is not furniture, so it carries a store ID of its own and borrows only the "no store"
// value.
struct TrashData : PickableData {
    int storeID = PlaceableData::kNoStore;
    float timeToAutoClean = 0;

    const char* Kind() const override { return "TrashData"; }
    void Fields(Archive& archive) override {
        PickableData::Fields(archive);
        archive("storeID", storeID)("timeToAutoClean", timeToAutoClean);
    }
};

struct CleaningBucketData : PlaceableData {
    /// The parked mop's key.
    std::string mopData = kNoItem;

    const char* Kind() const override { return "CleaningBucketData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("mopData", mopData);
    }
};

/// A tank is never placed, so the fields of furniture keep their first values.
struct FireExtinguisherData : PlaceableData {
    // The field belongs to the base, so its different first value has to be set in a constructor
    // body.
    FireExtinguisherData() { storeID = 0; }

    float maxFuel = 0;

    const char* Kind() const override { return "FireExtinguisherData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("maxFuel", maxFuel);
    }
};

struct FireExtinguisherRackData : PlaceableData {
    std::string fireExtinguisher1Data = kNoItem, fireExtinguisher2Data = kNoItem;
    /// Stored only for a slot that holds a tank.
    FireExtinguisherData tank1, tank2;

    const char* Kind() const override { return "FireExtinguisherRackData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("fireExtinguisher1Data", fireExtinguisher1Data)("fireExtinguisher2Data", fireExtinguisher2Data);
        // The keys go through the archive first because these tests depend on them. With only the
        // second slot filled, both keys are followed by `tank2` alone.
        if (fireExtinguisher1Data != kNoItem) archive("tank1", tank1);
        if (fireExtinguisher2Data != kNoItem) archive("tank2", tank2);
    }
};

}  // namespace sl
