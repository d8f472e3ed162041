#include "content/level/Layout.h"
#include "engine/physics/FirstPersonCharacter.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/world/CameraController.h"
#include "game/world/Door.h"
#include "game/world/Player.h"
#include "playtest/Steering.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

struct ShopFront : testing::Test, WholeGame {
    ShopFront() { Do("bot start"); }

    static Transform& Body() { return *Refs().player->transform; }
    static FirstPersonCharacter& Walker() { return *Refs().player->gameObject->Get<FirstPersonCharacter>(); }
    static CameraController& View() { return *Refs().player->gameObject->Get<CameraController>(); }

    /// What stops the player, such as a wall, a shut door or a shelf.
    static LayerMask Solid() { return ~(~Physics::LayersMeeting(layer::kPlayer) | Walker().yielding); }
    /// A solid thing that the player went through in the last frame, or stands inside now.
    static std::string Crossed(Vec3 from, Vec3 to) {
        const Vec3 waist = kUp * 1.f;
        const auto hit =
            Physics::Raycast(from + waist, Normalized(to - from), glm::distance(from, to), Solid(), Triggers::Ignore);
        if (hit && !hit->collider->OnFreeBody()) return "through " + hit->collider->gameObject->Path();
        const Volume body = Volume::Capsule(to + kUp * Walker().stepHeight, 1.f, Walker().radius - 0.02f);
        for (Collider* collider : Physics::OverlapVolume(body, Solid(), Triggers::Ignore)) {
            if (!collider->OnFreeBody() && !collider->gameObject->IsUnder(*Refs().player->gameObject)) {
                return "inside " + collider->gameObject->Path();
            }
        }
        return "";
    }
};

// The glazing either side of the door, walked into from inside at slow, fast and uneven frame rates, with the view
// swinging as the player walks.
TEST_F(ShopFront, GlassHoldsAtAnyPace) {
    for (const char* pace : {"4", "13 0.2", "30 0.02", "60", "120 0.01", "120"}) {
        Do(fmt::format("pace {}", pace));
        for (const float x : {-5.f, -2.2f, 1.6f, 2.4f}) {
            for (const float swing : {-40.f, 0.f, 40.f}) {
                Body().SetPosition({x, 0, 4.5f});
                View().Face(180 - swing / 2, 0);
                Scene::Get<Input>().FeedKey(Key::W, true);
                for (const double end = Time::RealNow() + 3; Time::RealNow() < end;) {
                    View().Face(View().targetYaw + swing * FrameSeconds() / 3, 0);
                    const Vec3 before = Body().Position();
                    Frames();
                    ASSERT_EQ(Crossed(before, Body().Position()), "") << pace << " at " << x << " swinging " << swing;
                }
                Scene::Get<Input>().FeedKey(Key::W, false);
                Frames(2);
            }
        }
    }
}

// Held into the glazing either side of the door, square on or at a slant toward the door or away from it, W leaves
// the player inside: sliding along the glass ends against the door's frame, never out through the doorway beside it.
TEST_F(ShopFront, HoldingWIntoTheGlassEndsInside) {
    for (const char* pace : {"4", "13 0.2", "30 0.02", "60", "120 0.01", "120"}) {
        Do(fmt::format("pace {}", pace));
        for (const float side : {-1.f, 1.f}) {
            for (const float along : {1.6f, 2.4f}) {
                for (const float slant : {-30.f, -20.f, -13.f, -8.f, 0.f, 8.f, 13.f, 20.f, 30.f}) {
                    // Positive slants lean toward the door; the body's middle would meet the glass `along` from it.
                    const float yaw = 180 + side * slant;
                    const Vec3 ahead{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
                    Body().SetPosition(Vec3{side * along, 0, layout::kShop.south + Walker().radius} - ahead * 1.5f);
                    View().Face(yaw, 0);
                    Scene::Get<Input>().FeedKey(Key::W, true);
                    Do("wait 3");
                    Scene::Get<Input>().FeedKey(Key::W, false);
                    Frames(2);
                    EXPECT_GT(Body().Position().z, layout::kShop.south)
                        << pace << ": out at " << Body().Position().x << " from " << side * along << " at " << slant;
                }
            }
        }
    }
}

// The door opens for anybody beside it. Whoever slides along the glazing toward it stops against its frame; whoever
// walks at the opening, square on or at a slant, empty-handed or carrying a carton, goes out between leaves that were
// shut when they set off, and never through one.
TEST_F(ShopFront, SlidingStopsAtTheFrameAndTheDoorwayLetsOutOnlyBetweenOpenLeaves) {
    const AutomaticDoubleDoor& door = *FindInWorld("Entrance")->Get<AutomaticDoubleDoor>();
    const auto inLeaf = [&](const Transform& leaf) {
        constexpr float kHalfHeight = layout::kDoorHeight / 2, kHalfWidth = layout::kEntranceWidth / 4;
        const Volume pane{
            leaf.TransformPoint({0, kHalfHeight, kHalfWidth}), leaf.Rotation(), {0.01f, kHalfHeight, kHalfWidth}};
        const Volume body = Volume::Capsule(Body().Position() + kUp * 0.3f, 1.f, Walker().radius - 0.01f);
        return Overlap(body, pane);
    };
    // Right of the door; mirrored for the left.
    const struct {
        Vec2 from, toward;
        bool out;
    } walks[] = {{{2.6f, 3.4f}, {1.6f, 2.4f}, false}, {{1.6f, 5}, {0, 2.4f}, true}, {{0.4f, 5}, {0.4f, 2}, true}};
    for (const bool carrying : {false, true}) {
        if (carrying) {
            Body().SetPosition({0, 0, 7.5f});
            Do("pace 60\ngive Beans 0 6\nwait 1\naim Beans\nkey F 1.1\nwait 0.3");
        }
        ASSERT_EQ(bool(Refs().player->pickupObject), carrying);
        for (const char* pace : {"4", "13 0.2", "30", "60", "120 0.01"}) {
            for (const float side : {-1.f, 1.f}) {
                for (const auto& walk : walks) {
                    Body().SetPosition({0, 0, 8});
                    Do(fmt::format("pace {}\nwait 3", pace));
                    ASSERT_FALSE(door.opened);
                    const Vec2 from = walk.from * Vec2(side, 1), way = walk.toward * Vec2(side, 1) - from;
                    Body().SetPosition({from.x, 0, from.y});
                    View().Face(glm::degrees(std::atan2(way.x, way.y)), 0);
                    Scene::Get<Input>().FeedKey(Key::W, true);
                    for (const double end = Time::RealNow() + 2; Time::RealNow() < end;) {
                        Frames();
                        ASSERT_FALSE(inLeaf(*door.leftDoor) || inLeaf(*door.rightDoor))
                            << pace << " from " << from.x << ", " << from.y;
                    }
                    Scene::Get<Input>().FeedKey(Key::W, false);
                    const Vec3 end = Body().Position();
                    if (walk.out) {
                        EXPECT_LT(end.z, layout::kFrontZ)
                            << pace << " from " << from.x << ", " << from.y << ", carrying " << carrying;
                    } else {
                        EXPECT_GT(end.z, layout::kShop.south)
                            << pace << " from " << from.x << ", " << from.y << ", carrying " << carrying;
                        EXPECT_GT(std::abs(end.x), layout::kEntranceWidth / 2 + Walker().radius) << "round the frame";
                    }
                }
            }
        }
        ASSERT_EQ(bool(Refs().player->pickupObject), carrying) << "kept the carton";
    }
}

}  // namespace
}  // namespace sl
