#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/render/Lighting.h"
#include "engine/text/LocalizedString.h"
#include "game/core/AudioManager.h"
#include "platform/Platform.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

TEST(Settings, GraphicsSuitTheDevicesMemory) {
    const struct {
        int memoryMb, byDefault, afterChoosingBest, frameRate;
    } cases[] = {{5000, 0, 0, 30}, {5001, 1, 1, 60}, {7000, 1, 1, 60}, {7001, 2, 3, 120}};
    WholeGame game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        game.Do(fmt::format("device memory {}\nrelaunch Settings=garbage\nwait 0.1", c.memoryMb));
        EXPECT_EQ(Scene::Get<Lighting>().quality, c.byDefault);
        game.Do("quality 3");
        EXPECT_EQ(Scene::Get<Lighting>().quality, c.afterChoosingBest);
        EXPECT_EQ(Host().targetFrameRate, c.frameRate);
        EXPECT_EQ(Prefs().GetString("Settings"),
                  R"({"music":true,"sfx":true,"graphic":3,"sensitivity":0.5,"cheatActivated":false})");
    }
}

TEST(Settings, AFileThatIsNotMusicLeavesTheMusicPlaying) {
    Shopkeeper game;
    const auto file = game.DataDir() / "notes.mp3";
    std::ofstream(file) << "not music";
    const SoundPtr playing = Refs().audioManager->bgMusicAS->clip;
    game.Do(fmt::format("ads none\npick {}\ntap Settings\nwait 0.5\ntap OwnMusic\nwait 0.5", file.string()));
    EXPECT_EQ(game.Toast(), LocalizedString("settings.musicUnreadable").Get());
    game.Wait(8);
    EXPECT_EQ(Refs().audioManager->bgMusicAS->clip, playing);
    EXPECT_TRUE(Refs().audioManager->bgMusicAS->IsPlaying());
}

}  // namespace
}  // namespace sl
