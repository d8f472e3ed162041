/*
 * Checks ray and overlap queries, contact and trigger events, and how bodies fall, rest and follow
 * their transforms. Most tests build a yard, change something, let some frames pass and then look
 * at positions or at a diary of events. Query tests change colliders without running a frame
 * between, so the answers must already follow the change. The last test repeats a whole fall and
 * expects equal results to the last bit.
 */
#include <gtest/gtest.h>

#include "engine/scene/Tween.h"
#include "support/Yard.h"

namespace sl {
namespace {

constexpr Layer kGhost{6};

/// Writes "+" for every enter and "-" for every exit, with the other collider's name.
struct Diary : Object {
    // Both handlers write to one text, so it also shows the order in which enters and exits came.
    Diary(Event<Collider&>& entered, Event<Collider&>& exited) {
        entered.Subscribe(*this, [this](Collider& other) { text += "+" + other.gameObject->name; });
        exited.Subscribe(*this, [this](Collider& other) { text += "-" + other.gameObject->name; });
    }
    std::string text;
};

TEST(Physics, RaysMeetEachShapeExactly) {
    TestScene scene;
    scene.Root().AddChild("Street", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(300, 1, 300));
    scene.Root().AddChild("Box", {0, 1, 5}, {0, 45, 0}).Add<BoxCollider>();
    scene.Root().AddChild("Ball", {5, 1, 0}).Add<SphereCollider>(0.5f);
    scene.Root().AddChild("Post", {-5, 1, 0}).Add<CapsuleCollider>(0.25f, 2.f);
    // Distances follow from the shapes. The street's top is at y = 0, so a ray falling at 45
    // degrees from 1 m up runs 1.414 m. The box turns an edge to the ray, half a diagonal (0.707)
    // nearer than its centre. A ray that starts inside the ball passes out of it and meets the
    // street. The last ray runs 1 cm above the ball and meets nothing.
    const struct {
        Vec3 origin, direction;
        std::string name;
        float distance;
    } cases[] = {
        {kUp, {0, -1, -1}, "Street", std::sqrt(2.f)},
        {kUp, kForward, "Box", 5 - std::sqrt(0.5f)},
        {kUp, kRight, "Ball", 4.5f},
        {kUp, -kRight, "Post", 4.75f},
        {{-5, 4, 0}, -kUp, "Post", 2},
        {{5, 1, 0}, -kUp, "Street", 1},
        {{0, 1.51f, 0}, kRight, "", 0},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::Raycast(c.origin, c.direction, 10);
        ASSERT_EQ(hit ? hit->gameObject->name : "", c.name);
        EXPECT_NEAR(hit ? hit->distance : 0, c.distance, 1e-3f) << c.name;
    }
}

TEST(Physics, QueriesSeeChangesMadeEarlierInTheFrame) {
    Yard yard;
    Collider& block = yard.Block({0, 0, 3}, Vec3(2));
    // Asks three kinds of query about the same place and expects them to agree. The sphere, of
    // radius 0.5, touches the block's face at z = 2 after 1.5 m, within its reach of 2.
    const auto seen = [](Triggers triggers = Triggers::Include) {
        const bool hit = Physics::Raycast(kUp, kForward, 5, Layer::Default, triggers).has_value();
        EXPECT_EQ(Physics::OverlapSphere({0, 1, 3}, 0.1f, Layer::Default, triggers).size(), size_t(hit));
        EXPECT_EQ(Physics::SphereCastAll(kUp, 0.5f, kForward, 2, Layer::Default, triggers).size(), size_t(hit));
        return hit;
    };
    EXPECT_TRUE(seen());
    // Moves only the parent, so the block must be found to have gone along with it.
    yard.scenery.transform->SetPosition({5, 0, 0});
    EXPECT_FALSE(seen());
    block.transform->SetPosition({0, 0, 3});
    EXPECT_TRUE(seen());
    // The queries ask for the default layer alone, so the block drops out without having moved.
    block.gameObject->SetLayer(kGhost);
    EXPECT_FALSE(seen());
    block.gameObject->SetLayer(Layer::Default);
    block.SetTrigger();
    EXPECT_TRUE(seen());
    EXPECT_FALSE(seen(Triggers::Ignore));
    block.gameObject->SetActive(false);
    EXPECT_FALSE(seen());
}

TEST(Physics, ColliderThatGoesAndComesIsFoundExactlyWhereItIsOn) {
    Yard yard;
    std::vector<Collider*> blocks;
    for (int i = 0; i < 8; ++i) blocks.push_back(&yard.Block({float(i) * 3, 0, 10}, Vec3(1)));
    const auto found = [] {
        std::string seen;
        // Writes one letter for each of the eight places, so a wrong answer shows which place it
        // concerns.
        for (int i = 0; i < 8; ++i) seen += Physics::OverlapSphere({float(i) * 3, 0.5f, 10}, 0.1f).empty() ? '.' : 'x';
        return seen;
    };
    EXPECT_EQ(found(), "xxxxxxxx");
    // Goes out from the middle of the row as well as near its ends, so that the gaps are not all
    // at the end of any list.
    for (const int i : {1, 2, 5, 6}) blocks[size_t(i)]->SetEnabled(false);
    EXPECT_EQ(found(), "x..xx..x");
    // The ones that come back take the places of those that went.
    blocks[5]->SetEnabled(true);
    blocks[0]->gameObject->SetActive(false);
    blocks[2]->SetEnabled(true);
    EXPECT_EQ(found(), "..xxxx.x");
    // Block 5 moves to where block 0 was switched off, so the first place fills and the sixth
    // empties.
    blocks[5]->transform->SetPosition({0, 0, 10});
    EXPECT_EQ(found(), "x.xxx..x");
    // Those that went wait far off, where nothing may be found.
    EXPECT_FALSE(Physics::Raycast({}, glm::normalize(Vec3(1)), 1e8f));
}

TEST(Physics, ABoxOverlapsByItsShapeAndNotItsBounds) {
    Yard yard;
    // Turned by 45 degrees, the thin block runs along one diagonal, while its bounds reach about
    // 1.48 m to all four sides.
    yard.Block({}, {4, 1, 0.2f}, 45);
    GameObject& probe = yard.Root().AddChild("Probe", {1, 0.5f, 1});
    // The probe lies within the block's bounds but off its diagonal. At z = -1 it lies on the
    // diagonal and must be found.
    EXPECT_TRUE(Physics::OverlapBox(*probe.transform).empty()) << "it only rests on the floor";
    probe.transform->SetPosition({1, 0.5f, -1});
    EXPECT_EQ(Physics::OverlapBox(*probe.transform).size(), 1u);
}

TEST(Physics, BodiesLandOnAThinFloorAndSleep) {
    // At the higher speeds a body could cross a thin floor between two steps.
    for (const float speed : {0.f, 12.f, 60.f}) {
        Yard yard;
        Rigidbody& carton = yard.Carton({0, 3, 0});
        Diary contacts(carton.gameObject->Get<Collider>()->contactEntered,
                       carton.gameObject->Get<Collider>()->contactExited);
        carton.AddImpulse(kUp * -speed);
        yard.Wait(5);
        EXPECT_NEAR(carton.gameObject->Get<Collider>()->WorldBounds().min.y, 0, 0.01f) << speed;
        EXPECT_TRUE(carton.IsSleeping()) << speed;
        // A carton may bounce and so enter the floor more than once, which is why only the last
        // entry is checked.
        EXPECT_TRUE(contacts.text.ends_with("+Floor")) << contacts.text;
    }
}

TEST(Physics, AStackFallsWhenItsFootIsTakenAway) {
    Yard yard;
    Physics::SetLayersMeet(kGhost, LayerMask::All(), false);
    const Ref<GameObject> lower = yard.Carton({}).gameObject, upper = yard.Carton({0, 0.4f, 0}).gameObject;
    yard.Wait(4);
    // The upper carton has to be asleep first, or its fall would not show that losing its support
    // wakes it.
    ASSERT_TRUE(upper->Get<Rigidbody>()->IsSleeping());
    ASSERT_NEAR(upper->transform->Position().y, 0.4f, 0.01f);
    RemoveRigidbody(*lower);
    // The ghost layer meets nothing, so the lower carton stays in the scene but no longer holds
    // anything up.
    lower->SetLayer(kGhost);
    yard.Wait(1);
    EXPECT_NEAR(upper->transform->Position().y, 0, 0.01f);
}

TEST(Physics, AThrownBodyMovesSmoothlyAndCarriesItsChildren) {
    Yard yard;
    Rigidbody& carton = yard.Carton({0, 5, 0});
    carton.gameObject->AddChild("Handle", {1, 0.2f, 0}).Add<SphereCollider>(0.2f);
    carton.AddImpulse(kForward * 5.f);
    yard.Frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = carton.transform->Position().z;
        yard.Frames();
        // At 5 m a second a frame covers about 0.083 m. The narrow tolerance would catch a frame
        // that moves by no step or by two.
        EXPECT_NEAR(carton.transform->Position().z - before, 5.f / 60, 0.004f);
    }
    const auto hit = Physics::Raycast(carton.transform->Position() + Vec3(1, 2, 0), -kUp, 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name, "Handle");
    // The ray meets the child's collider, which must still name the parent's body.
    EXPECT_EQ(hit->collider->AttachedBody(), &carton);
}

TEST(Physics, ATweenCarriesABodyIntoContactAndAKinematicOneStaysPut) {
    Yard yard;
    Collider& bin = yard.Block({3, 0, 0}, Vec3(1));
    Diary contacts(bin.contactEntered, bin.contactExited);
    Rigidbody& carton = yard.Carton({0, 2, 0});
    // The bin's top is at y = 1, so a goal of 0.95 brings the carton's foot 5 cm into it.
    TweenMove(*carton.transform, {3, 0.95f, 0}, 0.5f);
    yard.Wait(0.6f);
    EXPECT_TRUE(contacts.text.starts_with("+Carton"));
    carton.SetKinematic(true);
    carton.transform->SetPosition({0, 2, 0});
    yard.Wait(0.5f);
    // Half a second in mid-air must not move it at all, hence the exact comparison.
    EXPECT_EQ(carton.transform->Position(), Vec3(0, 2, 0));
    EXPECT_TRUE(contacts.text.ends_with("-Carton"));
}

TEST(Physics, EveryWayOutOfATriggerIsOneExit) {
    const std::function<void(GameObject&)> ways[] = {
        [](GameObject& carton) {
            carton.transform->SetPosition({5, 0, 0});
        },
        [](GameObject& carton) { Destroy(carton); },
        [](GameObject& carton) { carton.SetActive(false); },
        [](GameObject& carton) { carton.Get<Collider>()->SetEnabled(false); },
        [](GameObject& carton) { carton.SetLayer(kGhost); },
    };
    for (const auto& leave : ways) {
        for (const bool fromTheListener : {false, true}) {
            Yard yard;
            Physics::SetLayersMeet(kGhost, LayerMask::All(), false);
            // Sunk by 1 m, the zone reaches from 1 m below the floor to 1 m above it, around the
            // carton's place.
            Collider& zone = yard.Block({0, -1, 0}, Vec3(2)).SetTrigger();
            Diary diary(zone.triggerEntered, zone.triggerExited);
            GameObject& carton = *yard.Carton({}).gameObject;
            // Subscribed after the diary, so the carton leaves while its own enter is still being
            // announced.
            if (fromTheListener) zone.triggerEntered.Subscribe(diary, [&] { leave(carton); });
            yard.Frames(5);
            if (!fromTheListener) leave(carton);
            yard.Frames(5);
            // The whole text is compared, so a missing exit, a second one or a second enter fails
            // alike. The pointer difference names the way that failed.
            EXPECT_EQ(diary.text, "+Carton-Carton") << &leave - ways << fromTheListener;
        }
    }
}

TEST(Physics, APileFallsTheSameWayWhereverItIsInMemory) {
    std::vector<std::vector<char>> clutter;
    const auto drop = [&] {
        Yard yard;
        std::vector<Ref<Transform>> cartons;
        for (int i = 0; i < 12; ++i) {
            cartons.push_back(yard.Carton({i % 3 * 0.23f, i * 0.5f, i % 2 * 0.19f}).transform);
            // Blocks of 64 to 1024 bytes are left between the cartons and kept until the test
            // ends, so the second pile is laid out differently in memory.
            clutter.emplace_back(64 << i % 5);
        }
        yard.Wait(2);
        std::vector<Vec3> positions;
        for (const auto& carton : cartons) positions.push_back(carton->Position());
        return positions;
    };
    // Compared exactly: a pile magnifies small differences, so a changed order of work would show
    // here.
    EXPECT_EQ(drop(), drop());
}

}  // namespace
}  // namespace sl
