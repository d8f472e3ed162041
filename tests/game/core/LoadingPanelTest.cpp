/*
 * Checks that the loading screen waits for the renderer to warm up, but no longer than its cap.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderWarmth.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

const PreferenceMap kReturning{{"FirstSession", 1}, {"DataConverted", 1}, {"CMP", 1}};

TEST(StartUp, TheLoadingScreenStaysWhileTheRendererPreparesUpToItsCap) {
    // 2.2 seconds, the least a launch takes when nothing is being prepared.
    const float shortest = 1.5f + 0.5f + 0.2f;
    const struct {
        // No value at all must delay the screen no more than false does.
        std::optional<bool> warming;
        float wait;
        bool loaded;
    } cases[] = {
        {std::nullopt, shortest, true},
        {false, shortest, true},
        {true, shortest + 4, false},
        {true, LoadingPanel::kMostWarming + shortest, true},
    };
    for (const auto& each : cases) {
        WholeGame game({}, kReturning);
        Scene::Get<RenderWarmth>().warming = each.warming;
        game.Wait(each.wait);
        EXPECT_EQ(Refs().loadingPanel->loaded, each.loaded) << each.warming.value_or(-1) << " " << each.wait;
        if (each.loaded) continue;
        Scene::Get<RenderWarmth>().warming = false;
        // The first 1.5 seconds passed long ago, so only the last two parts, 0.7 seconds, remain
        // to be waited for.
        game.Wait(0.5f + 0.2f);
        EXPECT_TRUE(Refs().loadingPanel->loaded) << "once the renderer is warm";
    }
}

}  // namespace
}  // namespace sl
