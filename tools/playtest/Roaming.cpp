#include "playtest/Roaming.h"

#include <fmt/core.h>

#include "content/level/Layout.h"
#include "engine/core/Rng.h"
#include "engine/navigation/Navigation.h"
#include "game/core/InputManager.h"
#include "game/core/SceneReferences.h"
#include "game/world/Door.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"
#include "playtest/bot/Handling.h"

namespace sl {
namespace {

constexpr float kEyeHeight = 1.6f;
/// How far from the walls the player keeps.
constexpr float kInset = 1;
/// A way that stops walking in a row of this many legs is not one that a crowd blocks now and then.
constexpr int kMostFailedLegs = 3;
/// How far into the stock room the player goes, in metres: further, the cartons on its floor hold them up for long.
constexpr float kStockRoomWalk = 1.5f;
/// Where the stock room's door is opened from.
constexpr Vec3 kBeforeStockDoor = layout::kStockDoor.position + kRight;
/// Degrees below level: looking at the shelves to the side means looking down a little, never at the ceiling.
constexpr float kHighestGlance = -5, kLowestGlance = 25;

/// One stretch of the walk: the stops of a room taken in a row, as the stock room's are, through its door.
using Stretch = std::vector<Vec3>;

/// The shop's corners, the ends of a way down its middle and its entrance, each a stretch of its own, and a step into
/// the stock room through its door.
std::vector<Stretch> Stretches() {
    const layout::Room shop = layout::kShop;
    const float shopMiddle = (shop.west + shop.east) / 2;
    return {{layout::kEntrance.position + kForward * 1.5f},
            {{shop.west + kInset, 0, shop.south + kInset}},
            {{shop.west + kInset, 0, shop.north - kInset}},
            {{shopMiddle, 0, shop.north - kInset}},
            {{shopMiddle, 0, shop.south + kInset}},
            {{shop.east - kInset, 0, shop.south + kInset}},
            {{shop.east - kInset, 0, shop.north - kInset}},
            {kBeforeStockDoor, layout::kStockDoor.position - kRight * kStockRoomWalk}};
}

/// The stops of one round, its stretches in an order of the stream's choosing.
std::vector<Vec3> Round(Rng& path) {
    std::vector<Stretch> stretches = Stretches();
    for (size_t i = stretches.size() - 1; i > 0; --i)
        std::swap(stretches[i], stretches[size_t(path.Range(0, int(i) + 1))]);
    std::vector<Vec3> stops;
    for (const Stretch& stretch : stretches) stops.insert(stops.end(), stretch.begin(), stretch.end());
    return stops;
}

/// Whether something stands between the player and walking, which `bot::GetFree` gets past.
bool Held() {
    return InputManager::instance->disableInput || Time::Scale() == 0 || !ReachControl("Joystick");
}

/// A player opens the stock room's door once to go in, and it stays open; a locked one keeps them out.
void OpenStockDoor(Playtest& test) {
    const Ref<GameObject> leaf = FindInWorld("StockDoor/Hinge/Leaf");
    if (!leaf) return;
    const Ref<DoorMesh> handle = leaf->Get<DoorMesh>();
    const Door& door = *handle->door;
    if (!door.opened && !door.locked) bot::Use(test, handle, 0, [&] { return door.opened; });
}

/// Walks to the stop, looks across the shop, then to one side as at the shelves there, then down the way ahead.
void Visit(Playtest& test, Rng& path, Vec3 stop, Vec3 next) {
    // Such as the stock room, while it is not the shop's.
    if (!Navigation::PathLength(Refs().player->transform->Position(), stop)) return;
    WalkTo(test, stop);
    if (stop == kBeforeStockDoor) OpenStockDoor(test);
    AimAt(test, layout::kShop.Center() + kUp * kEyeHeight);
    Face(test, path.Range(0.f, 360.f), path.Range(kHighestGlance, kLowestGlance));
    const Vec3 ahead = next - stop;
    Face(test, glm::degrees(std::atan2(ahead.x, ahead.z)), 0);
}

}  // namespace

void Roam(Playtest& test) {
    // Its own stream, drawn from the game's seed, so that the rules' stream is the game's alone.
    Rng path(Random().State() + 1);
    // A day that starts with the shop shut is opened first, as its keeper does.
    bot::GetFree(test);
    if (!Refs().storeProperties->isOpened) bot::SetStoreOpen(test, true);
    for (int failed = 0;;) {
        const std::vector<Vec3> stops = Round(path);
        for (size_t leg = 0; leg < stops.size(); ++leg) {
            bot::GetFree(test);
            try {
                Visit(test, path, stops[leg], stops[(leg + 1) % stops.size()]);
                failed = 0;
            } catch (const std::runtime_error&) {
                // The summary or a dialog came up on the way, or a crowd stood in it: on to the next stop.
                if (!Held() && ++failed == kMostFailedLegs) throw;
            }
        }
    }
}

std::string PartOf(Vec3 place) {
    const auto holds = [&](const layout::Room& room) {
        return place.x >= room.west && place.x <= room.east && place.z >= room.south && place.z <= room.north;
    };
    if (holds(layout::kStockRoom)) return "stock room";
    if (holds(layout::kStarterRoom)) return "starter room";
    const auto section = std::ranges::find_if(layout::kSections, holds);
    if (section == layout::kSections.end()) return "street";
    return fmt::format("section {}", section - layout::kSections.begin() + 1);
}

}  // namespace sl
