#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

/// Twenty seconds: after that the customers thin out.
constexpr int kBusyFrames = 20 * Playtest::kFrameRate;

void StepFullStore(benchmark::State& state) {
    Playtest game;
    game.Run(fmt::format("stage full-store {}", state.range()));
    for (auto _ : state) game.Frames();
}
BENCHMARK(StepFullStore)->Arg(300)->Arg(3000)->Iterations(kBusyFrames)->Unit(benchmark::kMicrosecond);

void SaveFullStore(benchmark::State& state) {
    Playtest game;
    game.Run("stage full-store");
    for (auto _ : state) {
        Refs().saveManager->SaveWorldThisFrame();
        game.Frames();
    }
}
BENCHMARK(SaveFullStore)->Iterations(100)->Unit(benchmark::kMillisecond);

/// Quitting, building the scene again, and the frames that read the save and bake the navigation mesh.
void RelaunchFullStore(benchmark::State& state) {
    Playtest game;
    game.Run("stage full-store");
    for (auto _ : state) {
        game.Relaunch();
        game.Frames(3);
    }
}
BENCHMARK(RelaunchFullStore)->Iterations(10)->Unit(benchmark::kMillisecond);

void DrawFullStore(benchmark::State& state) {
    Playtest game;
    game.Run("stage full-store");
    game.Run("device memory 8192");
    game.Run(fmt::format("quality {}", state.range()));
    const Renderer& renderer = game.Draw();  // Paints the textures and compiles the shaders.
    for (auto _ : state) game.Draw().Finish();
    state.counters["drawCalls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(DrawFullStore)->DenseRange(0, 3)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sl
