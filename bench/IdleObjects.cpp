/*
 * Measures what objects with nothing to do add to a frame, once for stepping the scene and once
 * for drawing it. Both benchmarks fill their scene through StackBoxes and run with 0 and 3000
 * boxes, so the gap between the two results is the cost of the boxes.
 */
#include <benchmark/benchmark.h>

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/Window.h"

namespace sl {
namespace {

constexpr int kDistinctMeshes = 54;
constexpr glm::ivec2 kWindowSize{1280, 720};

/// A wall of small boxes that fills the view.
void StackBoxes(Scene& scene, int count) {
    constexpr int kColumns = 75;
    std::vector<MeshPtr> meshes;
    for (int i = 0; i < kDistinctMeshes; ++i)
        meshes.push_back(MeshBuilder().Paint(i * 0x3A1F7).Box({}, Vec3(0.12f)).Build());
    scene.Root().AddChild("Eye", {5.6f, 3, -6}).Add<Camera>();
    for (int i = 0; i < count; ++i) {
        // Box 80 lands in column 5 of row 1, at (0.75, 0.15, 0), and uses mesh 26. 3000 boxes make
        // 40 full rows, roughly centred on the eye.
        scene.Root()
            .AddChild("Box", Vec3(i % kColumns, i / kColumns, 0) * 0.15f)
            .Add<MeshRenderer>(meshes[i % kDistinctMeshes]);
    }
    // A step of zero seconds gets the first step's one-time work done before any timing starts.
    scene.Step(0);
}

void StepWithIdleObjects(benchmark::State& state) {
    Scene scene;
    StackBoxes(scene, int(state.range()));
    for (auto _ : state) scene.Step(1.f / 60);
}
BENCHMARK(StepWithIdleObjects)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

void DrawWithIdleObjects(benchmark::State& state) {
    // Declared first, so that it outlives the renderer and the scene.
    const Window window(Window::Kind::Offscreen, kWindowSize);
    Renderer renderer;
    Scene scene;
    StackBoxes(scene, int(state.range()));
    const auto draw = [&] {
        renderer.Draw(kWindowSize);
        renderer.Finish();
    };
    draw();  // Compiles the shaders.
    for (auto _ : state) draw();
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(DrawWithIdleObjects)->Arg(0)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sl
