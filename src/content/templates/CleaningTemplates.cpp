/*
 * Furnishes litter, the bin, the bucket, the mop and the cleaning kit. Each function sets the
 * item's icon, and all but the kit's also set a template that adds the game component, its model
 * and its shape for carrying or placing. Bucket and mop depend on each other: the bucket offers a
 * slot for the mop and reserves the height for it. The mop carries a builder for the puff of suds.
 */
#include "content/templates/PlaceableTemplate.h"
#include "content/templates/UpkeepTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/world/CleaningBucket.h"
#include "game/world/CleaningMop.h"
#include "game/world/Trash.h"
#include "game/world/TrashBin.h"
#include "game/world/ViewComponents.h"

namespace sl {
namespace {

/// The mop leans a little in its bucket.
constexpr Vec3 kMopSlot{-0.13f, 1.2f, -0.05f}, kMopLean{-3, 0, 4};

// Two single bursts, soft suds and a wider scatter of glints, with no steady stream behind them.
void BuildPuff(GameObject& object) {
    constexpr ParticleStyle kSuds{.shape = ParticleShape::Puff,
                                  .lifetime = 0.7f,
                                  .area = Vec3(0.08f),
                                  .velocity = {},
                                  .scatter = 0.9f,
                                  .acceleration = {0, 1.2f, 0},
                                  .drag = 2.5f,
                                  .startSize = 0.16f,
                                  .endSize = 0.42f,
                                  .startColor = Color::Hex(0xFFFFFF, 0.9f),
                                  .endColor = Color::Hex(0xBFE6FF, 0)};
    ParticleStyle glints = ParticleStyle::Sparkle();
    glints.area = Vec3(0.18f);
    glints.velocity = {};
    // The glints start at rest and are drawn upwards, so they rise slowly out of the suds.
    glints.acceleration = kUp;
    glints.lifetime = 0.8f;
    object.name = "Puff";
    object.Add<ParticleEmitter>(kSuds, false).Burst(12);
    object.Add<ParticleEmitter>(glints, false).Burst(7);
    // Longer than the 0.7 seconds of the suds and the 0.8 of the glints, so both have faded before
    // the object goes.
    object.Add<AutoDestroy>().destroyTime = 1.2f;
}

}  // namespace

void FurnishLitter(ItemSO& item, Litter kind) {
    item.itemIcon = MeshIcon([kind] { return std::vector<IconPart>{{LitterMesh(kind)}}; });
    item.itemTemplate = [&item, kind](GameObject& object) {
        auto& trash = object.Add<Trash>();
        object.Add<MeshRenderer>(LitterMesh(kind));
        // The litter's own mesh gives the bounds, so each kind gets a shape that fits it.
        MakePickable(trash, item, LitterMesh(kind)->bounds);
        ContactShadow& shadow = *trash.footing->Get<ContactShadow>();
        shadow.shape = ContactShadow::Shape::Round;
        // Halves whatever strength the shadow already has, so this has to run once for each
        // object, after the shadow is there.
        shadow.strength /= 2;
        trash.offsetPos = {0.22f, -0.2f, 0.6f};
        trash.offsetRot = {-35, 20, 15};
    };
}

void FurnishBin(ItemSO& item) {
    // Shared by the icon and the placing preview, so both show the lid at the height at which the
    // real one is built.
    const auto parts = [] {
        return std::vector<IconPart>{{BinMesh().near}, PartAt(BinLidMesh().near, kUp * kBinLidHeight)};
    };
    item.itemIcon = MeshIcon(parts);
    item.itemTemplate = [&item, parts](GameObject& object) {
        auto& bin = object.Add<TrashBin>();
        AddModel(object, BinMesh());
        MakePlaceable(bin, item, kBinExtent, parts());
        bin.tapRequired = bin.canBurn = false;
        // The lid is a child of its own, so it can move while the bin stays still.
        bin.cap = AddModel(object.AddChild("Lid", kUp * kBinLidHeight), BinLidMesh()).transform;
        // Lies 0.1 below the lid, inside the opening.
        bin.pos = object.AddChild("Mouth", kUp * (kBinLidHeight - 0.1f)).transform;
    };
}

void FurnishBucket(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{BucketMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) {
        auto& bucket = object.Add<CleaningBucket>();
        AddModel(object, BucketMesh());
        // With room for the mop, so that the two are carried at one size and never placed under a shelf's edge.
        const Bounds withMop{kBucketExtent.min,
                             {kBucketExtent.max.x, kMopSlot.y + kMopExtent.max.y, kBucketExtent.max.z}};
        // The bounds reach up to the top of a stored mop, but the preview shows the bucket alone.
        MakePlaceable(bucket, item, withMop, {{BucketMesh().near}}, Solid::OwnColliders);
        // What is solid is the bucket without the mop's height; otherwise things would bump into
        // the empty air above it.
        object.Add<BoxCollider>(kBucketExtent.Size(), kBucketExtent.Center());
        bucket.tapRequired = false;
        bucket.mopStorePos = object.AddChild("MopSlot", kMopSlot, kMopLean).transform;
    };
}

// The mop's origin is not at its foot, so positions along it are worked out from kMopExtent.
void FurnishMop(ItemSO& item) {
    item.itemIcon = MeshIcon([] { return std::vector<IconPart>{{MopMesh().near}}; });
    item.itemTemplate = [&item](GameObject& object) {
        auto& mop = object.Add<CleaningMop>();
        mop.visual = AddModel(object.AddChild("Visual"), MopMesh()).gameObject;
        MakePickable(mop, item, kMopExtent, Solid::OwnColliders);
        // The middle of the head: up from the lowest point by half of the head's height.
        const Vec3 size = kMopExtent.Size(), head = kUp * (kMopExtent.min.y + kMopHeadHeight / 2);
        object.Add<BoxCollider>(Vec3(0.18f, kMopHeadHeight, 0.18f), head);
        // The thin box runs the full length and overlaps the head's box, so no gap is left between
        // the two.
        object.Add<BoxCollider>(Vec3(0.07f, size.y, 0.07f), kMopExtent.Center());
        mop.footing->transform->SetLocalPosition(head);
        // Lies 0.4 above the middle of the head instead of halfway up the extent, so the weight
        // follows the head if the model changes.
        mop.centerOfMass = head + kUp * 0.4f;
        mop.smokeVFX = BuildPuff;
        mop.offsetPos = {0.3f, -0.3f, 0.3f};
        mop.offsetRot = {-86, -12, 0};
    };
}

// Sets an icon and no template. The mop is drawn with the slot and lean that the bucket uses, so
// the picture matches a stored mop.
void FurnishCleaningKit(ItemSO& item) {
    item.itemIcon = MeshIcon([] {
        return std::vector<IconPart>{{BucketMesh().near}, PartAt(MopMesh().near, kMopSlot, kMopLean)};
    });
}

}  // namespace sl
