/*
 * Sets up what brings goods into the level: the deliverer, the spawner of gift cartons and the
 * unseen guards around the level. BuildDeliveries reads the delivery point and the products
 * through SceneReferences, so the store's properties and database must be in place before it runs.
 * GiftGlow is not called here but handed to the spawner as its effect.
 */
#include "content/level/Deliveries.h"

#include "content/level/Layout.h"
#include "content/screens/kit/Boxes.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Canvas.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Deliverer.h"
#include "game/world/RewardedItemBox.h"
#include "game/world/StoreProperties.h"
#include "game/world/WorldGuards.h"

namespace sl {
namespace {

/// A new player can sell all of these.
constexpr const char* kGifts[] = {"Cereal", "Pasta", "Bread", "Beans", "Rice", "Cookies"};

void GiftGlow(GameObject& glow) {
    using namespace ui;
    glow.name = "GiftGlow";
    ParticleStyle sparkle = ParticleStyle::Sparkle();
    sparkle.area = {0.3f, 0.1f, 0.25f};
    glow.AddChild("Sparkle", {0, 0.2f, 0}).Add<ParticleEmitter>(sparkle);
    // The particles neither move nor scatter; they swell and fade on the spot. At 3 a second,
    // living 1.4 s, about four overlap at a time, which makes a soft pulse.
    const ParticleStyle halo{.rate = 3,
                             .lifetime = 1.4f,
                             .velocity = {},
                             .scatter = 0,
                             .startSize = 0.9f,
                             .endSize = 1.5f,
                             .startColor = theme::kGold.WithAlpha(0.45f),
                             .endColor = theme::kGold.WithAlpha(0),
                             .additive = 0.7f};
    glow.AddChild("Halo", {0, 0.2f, 0}).Add<ParticleEmitter>(halo);

    GameObject& sign = glow.AddChild("Sign", {0, 0.72f, 0});
    // 300 by 84 units at 2 mm each make a sign of 0.6 by 0.168 m.
    sign.Add<Canvas>(WorldSpace{.size = {300, 84}, .metresPerUnit = 0.002f, .billboard = true, .drawDistance = 25});
    const auto pill = Row(Patch(sign, "Pill", theme::kAction, Fill(), 42), {.gap = 8, .padding = {24, 0}});
    Symbol(pill, "Gift", Icon::Gift, theme::kInk);
    Label(pill, "Countdown", {}, theme::kHeading, Grow());
    Symbol(pill, "Ad", Icon::Ad, theme::kInk);
}

void BuildGuards(GameObject& parent) {
    // Well outside anywhere that the player can reach.
    constexpr float kReach = 45, kThickness = 10;
    for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
        GameObject& border = parent.AddChild("Border", {}, {0, yaw, 0});
        border.SetLayer(layer::kInvisible);
        // The box is centred 45 m out and 10 m thick, so its inner face is 40 m from the middle.
        // Being 90 m wide, it overlaps its neighbours at the corners and leaves no gap. As a
        // trigger it notices objects without stopping them.
        border.Add<BoxCollider>(Vec3(2 * kReach, 2 * kReach, kThickness), Vec3(0, 0, kReach)).SetTrigger();
        border.Add<AutoTeleportBorder>();
    }
    // Its middle is 10 m down and it is 10 m thick, so its top lies at -5. Unlike the borders, it
    // is solid.
    GameObject& floor = parent.AddChild("Underbound", {0, -kThickness, 0});
    floor.SetLayer(layer::kInvisible);
    floor.Add<BoxCollider>(Vec3(2 * kReach, kThickness, 2 * kReach));
    floor.Add<Underbound>();
}

}  // namespace

void BuildDeliveries(GameObject& root, SceneReferences& refs) {
    GameObject& deliveries = root.AddChild("Deliveries");
    refs.deliverer = deliveries.Add<Deliverer>();
    refs.deliverer->spawnPoint = refs.storeProperties->deliveryPoint;

    auto& gifts = deliveries.Add<RewardedItemBoxSpawner>();
    // Stores addresses of the database's own products, so the database has to outlive the spawner.
    for (const char* key : kGifts) gifts.productDatas.push_back(&refs.storeDatabase->GetProduct(key));
    const layout::Spot spot = layout::kGiftSpot;
    gifts.spawnPoint = deliveries.AddChild("GiftSpot", spot.position + kUp * 0.3f, {0, spot.yaw, 0}).transform;
    gifts.effect = GiftGlow;
    BuildGuards(deliveries);
}

}  // namespace sl
