/*
 * Tests the graphics quality chosen for a device, the links to the game's pages, and the choice of
 * a music file of one's own. Settings are changed through commands and taps as a player would. The
 * results are then read where they take effect: the lighting, the platform's frame rate and last
 * opened address, the stored settings and the music source.
 */
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/render/Lighting.h"
#include "engine/text/LocalizedString.h"
#include "game/core/AudioManager.h"
#include "platform/Platform.h"
#include "support/ConfigFile.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

TEST(Settings, GraphicsSuitTheDevicesMemory) {
    // The rows sit on both sides of each limit: 5000 still belongs to the lowest group and 7000 to
    // the middle one.
    const struct {
        int memoryMb, byDefault, afterChoosingBest, frameRate;
    } cases[] = {{5000, 0, 0, 30}, {5001, 1, 1, 60}, {7000, 1, 1, 60}, {7001, 2, 3, 120}};
    WholeGame game;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.memoryMb);
        // Stored settings that cannot be read force the game to choose by memory again at each
        // relaunch.
        game.Do(fmt::format("device memory {}\nrelaunch Settings=garbage\nwait 0.1", c.memoryMb));
        EXPECT_EQ(Scene::Get<Lighting>().quality, c.byDefault);
        game.Do("quality 3");
        EXPECT_EQ(Scene::Get<Lighting>().quality, c.afterChoosingBest);
        EXPECT_EQ(Host().targetFrameRate, c.frameRate);
        // The player's choice is stored as 3 even where the device is held to quality 0 or 1.
        EXPECT_EQ(Prefs().GetString("Settings"),
                  R"({"music":true,"sfx":true,"graphic":3,"sensitivity":0.5,"cheatActivated":false})");
    }
}

TEST(Settings, ThePrivacyPolicyAndTermsAreTheGamesOwnPagesInThePlayersLanguage) {
    // Only the terms get an address, so the privacy link has to go on opening the game's own page.
    const ConfigFile config(R"({"termsOfServiceUrl": "https://example.org/terms"})");
    const struct {
        bool configured;
        const char *language, *link, *opened;
    } cases[] = {
        {false, "en", "Privacy", "data/pages/privacy.html#en"},
        {false, "de", "Terms", "data/pages/terms.html#de"},
        {true, "es", "Privacy", "data/pages/privacy.html#es"},
        {true, "fr", "Terms", "https://example.org/terms"},
        {false, "en", "Support", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        // The configuration is handed over at the start, so each case needs a game of its own.
        WholeGame game(c.configured ? config.AsOptions() : Options{});
        const Json state = game.Do(fmt::format(
            "ads none\nbot start\nlanguage {}\ntap Settings\nwait 1\ntap Links/{}\nstate", c.language, c.link));
        const std::string url = state["lastUrl"].String();
        if (url.starts_with("file://")) {
            // The path between the scheme and the # must be a file that really exists, not just a
            // well-formed address.
            EXPECT_TRUE(
                std::filesystem::is_regular_file(url.substr(strlen("file://"), url.find('#') - strlen("file://"))));
        }
        // Support expects an empty ending, which any address has. The toast below is what decides
        // that case.
        EXPECT_TRUE(url.ends_with(c.opened)) << url;
        EXPECT_EQ(state["lastNativeToast"].String(), *c.opened ? "" : LocalizedString("shell.noAddress").Get());
    }
}

TEST(Settings, AFileThatIsNotMusicLeavesTheMusicPlaying) {
    Shopkeeper game;
    const auto file = game.DataDir() / "notes.mp3";
    std::ofstream(file) << "not music";
    // Remembered before the attempt, so the check can tell the same clip from a new one.
    const SoundPtr playing = Refs().audioManager->bgMusicAS->clip;
    game.Do(fmt::format("ads none\npick {}\ntap Settings\nwait 0.5\ntap OwnMusic\nwait 0.5", file.string()));
    EXPECT_EQ(game.Toast(), LocalizedString("settings.musicUnreadable").Get());
    // Long enough for a late switch of the music to show.
    game.Wait(8);
    EXPECT_EQ(Refs().audioManager->bgMusicAS->clip, playing);
    EXPECT_TRUE(Refs().audioManager->bgMusicAS->IsPlaying());
}

}  // namespace
}  // namespace sl
