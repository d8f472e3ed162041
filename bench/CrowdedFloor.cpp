/*
 * Times physics and navigation on a scene with sixty shelves and a hundred loose cartons, and
 * nothing drawn. Each benchmark builds its own CrowdedFloor. Walkers and the turned shelf are
 * timed after Settle has run 240 untimed frames, while the bake benchmark times a new floor from
 * construction through its first step.
 */
#include <benchmark/benchmark.h>

#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CollisionMatrix.h"
#include "game/core/Layers.h"

namespace sl {
namespace {

constexpr float kFrame = 1.f / 60;

/// Physics and navigation alone, loaded like the fullest store: 720 fixed colliders, 480 triggers, 100 loose cartons.
class CrowdedFloor : public Scene {
public:
    CrowdedFloor() {
        ApplyCollisionMatrix();
        // The box is 1 thick and sits half a unit down, so its top is at height 0, where shelves
        // and people are placed.
        GameObject& floor = Thing(Root(), layer::kGround, -kUp * 0.5f, {84, 1, 36});
        floor.Add<NavMeshSurface>();
        // Ten shelves to a row, by integer division: shelf 25 is column 5 of row 2, so x = 5 * 2.6
        // - 12 = 1 and z = 2 * 2.6 - 6 = -0.8.
        for (int i = 0; i < 60; ++i) AddShelf({i % 10 * 2.6f - 12, 0, i / 10 * 2.6f - 6});
        for (int i = 0; i < 100; ++i) {
            Thing(Root(), layer::kPickable, {i % 20 - 10, 0.2f, i / 20 - 14}, Vec3(0.4f)).Add<Rigidbody>();
        }
    }

    void Settle() {
        for (int frame = 0; frame < 240; ++frame) Step(kFrame);
    }

    std::vector<Ref<Transform>> shelves;

private:
    static GameObject& Thing(GameObject& parent, Layer layer, Vec3 position, Vec3 size, bool trigger = false) {
        GameObject& thing = parent.AddChild("Thing", position);
        thing.SetLayer(layer);
        thing.Add<BoxCollider>(size).SetTrigger(trigger);
        return thing;
    }

    void AddShelf(Vec3 position) {
        GameObject& shelf = Root().AddChild("Shelf", position);
        shelf.Add<NavMeshObstacle>();
        shelf.Add<Rigidbody>(true);
        for (int i = 0; i < 12; ++i) Thing(shelf, layer::kPickable, kUp * (i * 0.15f), {1.6f, 0.03f, 0.6f});
        for (int i = 0; i < 8; ++i) Thing(shelf, layer::kItemArea, kUp * (i * 0.2f), {1.6f, 0.2f, 0.6f}, true);
        shelves.push_back(shelf.transform);
    }
};

void FrameWithWalkers(benchmark::State& state) {
    CrowdedFloor floor;
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        // With 51 people the line runs from x = -12 to 13, at a depth between the cartons, which
        // end at z = -10, and the first shelves at z = -6.
        GameObject& person = floor.Root().AddChild("Person", {i * 0.5f - 12, 0, -8});
        person.SetLayer(layer::kNPC);
        person.Add<CapsuleCollider>(0.25f, 1.7f, kUp * 0.85f);
        agents.push_back(&person.Add<NavMeshAgent>());
    }
    floor.Settle();
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) {
            // Arrived agents get a new target at once, so that the crowd keeps walking for as long
            // as the timing lasts.
            if (agent->HasArrived()) agent->SetDestination({Random().Range(-12.f, 12.f), 0, Random().Range(-8.f, 8.f)});
        }
        floor.Step(kFrame);
    }
}
BENCHMARK(FrameWithWalkers)->Arg(0)->Arg(51)->Unit(benchmark::kMicrosecond);

void FirstBake(benchmark::State& state) {
    // The floor is a temporary, so its construction and destruction are part of the measured time.
    for (auto _ : state) CrowdedFloor().Step(kFrame);
}
BENCHMARK(FirstBake)->Unit(benchmark::kMillisecond);

/// All of the frames that it takes the mesh to follow one shelf.
void MoveAShelf(benchmark::State& state) {
    CrowdedFloor floor;
    floor.Settle();
    Transform& shelf = *floor.shelves[25];
    for (auto _ : state) {
        shelf.SetRotation(shelf.Rotation() * Euler(0, 45, 0));
        // One iteration is a turn plus five frames, so the reported time is per move, not per
        // frame.
        for (int frame = 0; frame < 5; ++frame) floor.Step(kFrame);
    }
}
BENCHMARK(MoveAShelf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sl
