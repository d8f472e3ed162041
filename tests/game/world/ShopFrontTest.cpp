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

// Sliding along the glazing into the doorway, the player meets leaves that have only begun to open. The door opens for
// anybody beside it, so whoever keeps walking at a slant past its frame goes out through it, and never through a leaf.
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
            Body().SetPosition({side * 2.6f, 0, 3.4f});
            View().Face(180 + side * 45, 0);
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
