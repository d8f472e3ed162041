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

// The glazing either side of the door, walked into from inside at slow, fast and uneven frame rates, square on or at a
// slant towards the door, with the view swinging as the player walks. Sliding along the glass does not carry the
// player out through the open door beside it.
TEST_F(ShopFront, GlassHoldsAtAnyPace) {
    const struct { float slant, swing; } kWays[] = {{0, -40}, {0, 0}, {0, 40}, {13, 0}, {30, 0}};
    for (const char* pace : {"4", "13 0.2", "30 0.02", "60", "120 0.01", "120"}) {
        Do(fmt::format("pace {}", pace));
        for (const float x : {-3.f, -2.2f, 1.6f, 2.4f}) {
            for (const auto& [slant, swing] : kWays) {
                // Headed for the glass, not for the doorway.
                if (std::abs(x) - 1.5f * std::tan(glm::radians(slant)) < layout::kEntranceWidth / 2 + 0.1f) continue;
                const std::string where = fmt::format("{} from {} at {} swinging {}", pace, x, slant, swing);
                Body().SetPosition({x, 0, 4.5f});
                View().Face(180 + (x > 0 ? slant : -slant) - swing / 2, 0);
                Scene::Get<Input>().FeedKey(Key::W, true);
                for (const double end = Time::RealNow() + 4; Time::RealNow() < end;) {
                    View().Face(View().targetYaw + swing * FrameSeconds() / 4, 0);
                    const Vec3 before = Body().Position();
                    Frames();
                    ASSERT_EQ(Crossed(before, Body().Position()), "") << where;
                }
                Scene::Get<Input>().FeedKey(Key::W, false);
                Frames(2);
                EXPECT_GT(Body().Position().z, layout::kShop.south) << where;
            }
        }
    }
}

// Walking out at a slant, the player meets leaves that have only begun to open, and goes out as they open, never
// through a leaf.
TEST_F(ShopFront, SlidingLeavesHoldUntilTheyAreOpen) {
    const AutomaticDoubleDoor& door = *FindInWorld("Entrance")->Get<AutomaticDoubleDoor>();
    const auto inLeaf = [&](const Transform& leaf) {
        constexpr float kHalfHeight = layout::kDoorHeight / 2, kHalfWidth = layout::kEntranceWidth / 4;
        const Volume pane{
            leaf.TransformPoint({0, kHalfHeight, kHalfWidth}), leaf.Rotation(), {0.01f, kHalfHeight, kHalfWidth}};
        const Volume body = Volume::Capsule(Body().Position() + kUp * 0.3f, 1.f, Walker().radius - 0.01f);
        return Overlap(body, pane);
    };
    for (const char* pace : {"4", "13 0.2", "30", "60", "120 0.01"}) {
        for (const float side : {-1.f, 1.f}) {
            Body().SetPosition({0, 0, 8});
            Do(fmt::format("pace {}\nwait 3", pace));
            ASSERT_FALSE(door.opened);
            Body().SetPosition({side * 0.5f, 0, 4.2f});
            View().Face(180 - side * 20, 0);
            Scene::Get<Input>().FeedKey(Key::W, true);
            for (const double end = Time::RealNow() + 2; Time::RealNow() < end;) {
                Frames();
                ASSERT_FALSE(inLeaf(*door.leftDoor) || inLeaf(*door.rightDoor)) << pace << " from " << side;
            }
            Scene::Get<Input>().FeedKey(Key::W, false);
            EXPECT_LT(Body().Position().z, layout::kFrontZ) << "out through the open door";
        }
    }
}

}  // namespace
}  // namespace sl
