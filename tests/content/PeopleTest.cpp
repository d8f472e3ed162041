/*
 * Sculpts each customer look at three levels of detail and checks triangle counts, finite vertices
 * and matching outlines, then walks a rigged person and measures how far a planted foot slips. The
 * looks are counted straight through: dividing by kLooksPerPack gives the pack, and the remainder
 * gives the place in it.
 */
#include <gtest/gtest.h>

#include "content/models/people/Person.h"
#include "content/models/people/Rig.h"
#include "content/models/people/Sculptor.h"
#include "support/TestScene.h"

namespace sl {
namespace {

TEST(People, EveryLookIsWholeAndWithinItsTriangles) {
    for (int i = 0; i < kLookPacks * kLooksPerPack; ++i) {
        const PersonLook& look = CustomerLook(i / kLooksPerPack, i % kLooksPerPack);
        for (auto [detail, most] :
             {std::pair{MeshDetail::Near, 1500u}, {MeshDetail::Far, 650u}, {MeshDetail::Distant, 400u}}) {
            const MeshPtr mesh = Sculptor::Sculpt(look, detail);
            EXPECT_LE(mesh->indices.size() / 3, most) << i;
            // A NaN or an infinity in either vector survives the addition, so one check covers
            // both.
            EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& v) {
                return IsFinite(v.position + v.normal);
            })) << i;
        }
    }
}

TEST(People, EachLevelOfDetailIsCheaperAndKeepsTheOutline) {
    for (int i = 0; i < kLookPacks * kLooksPerPack; ++i) {
        const PersonLook& look = CustomerLook(i / kLooksPerPack, i % kLooksPerPack);
        const MeshPtr meshes[] = {Sculptor::Sculpt(look, MeshDetail::Near), Sculptor::Sculpt(look, MeshDetail::Far),
                                  Sculptor::Sculpt(look, MeshDetail::Distant)};
        EXPECT_LT(meshes[1]->indices.size(), meshes[0]->indices.size()) << i;
        // Multiplied out to stay in whole numbers: with 1800 indices in the far mesh, the distant
        // one must have fewer than 1350.
        EXPECT_LT(meshes[2]->indices.size() * 4, meshes[1]->indices.size() * 3) << i << ": under 3/4 of the far one";
        // What would pop as someone walks up: a hat, hair or a skirt left off, or limbs grown thinner.
        const Bounds &far = meshes[1]->bounds, &distant = meshes[2]->bounds;
        EXPECT_LT(glm::length(distant.min - far.min) + glm::length(distant.max - far.max), 0.015f) << i;
    }
}

TEST(People, APlantedFootDoesNotSlide) {
    const struct {
        const Clip& clip;
        float speed, scale;
    } cases[] = {{clips::Walk(), 1.5f, 0.94f}, {clips::Walk(), 1, 0.86f}, {clips::Run(), 4, 0.94f}};
    for (const auto& c : cases) {
        TestScene scene;
        GameObject& person = scene.Root().AddChild("Person");
        person.transform->SetLocalScale(c.scale);
        Animator& animator = AddRig(person);
        // A marker on the floor beneath the right toe. Once attached it moves with the foot, so
        // its world position shows when the foot is down and whether it slips.
        Transform& toe = *person.AddChild("Toe", {rig::kAnkle.x, 0, rig::kToe}).transform;
        animator.Attach(toe, rig::RightFoot);
        animator.Play(c.clip, {}, 0);

        constexpr float kOnFloor = 0.004f;
        float slid = 0, passed = 0;
        for (int frame = 1; frame <= 240; ++frame) {
            const Vec3 before = toe.Position();
            person.transform->SetPosition(kForward * (c.speed * frame / 60));
            scene.Frames();
            // On frame 1 the earlier position predates the first animated pose. After that, both
            // ends of the step must be near the floor, which leaves out the frames where the foot
            // lands or lifts.
            if (frame == 1 || std::max(before.y, toe.Position().y) > kOnFloor) continue;
            slid += std::abs(toe.Position().z - before.z);
            passed += c.speed / 60;
        }
        // At speed 1.5 each counted frame adds 0.025 to `passed`, so the slip must average under
        // 0.003. The comparison is strict: if the foot never came down, both sums would be 0 and
        // the test would fail.
        EXPECT_LT(slid, passed * 0.12f) << c.speed;
    }
}

}  // namespace
}  // namespace sl
