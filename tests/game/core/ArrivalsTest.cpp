/*
 * Brings closing time, a level-up, a screen fade and an ad upon the player in every order, and
 * checks that the controls, camera, day and energy come out right. One parameterized test repeats
 * this for each screen in kViews. All 24 orders run in the same game, so each starts from what the
 * previous one left, and `before` is read anew for each. After the four arrivals a bot plays on,
 * and the state it reaches is compared with `before`.
 */
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/services/AdsManagerAdmob.h"
#include "support/Shopkeeper.h"

namespace sl {
namespace {

struct View {
    const char* name;
    /// Commands that bring the player into it.
    const char* opening;
    // Chooses the fourth arrival: false asks for the interstitial directly, true switches on the
    // ad break notice.
    bool announcesAd = false;
};

class Arrivals : public testing::TestWithParam<View> {};

TEST_P(Arrivals, InEveryOrderTheSummaryAPrizeTheShutterAndAnAdGiveTheControlsBack) {
    constexpr float kGaps[] = {0, 0.3f, 1.1f, 2.9f, 3.2f};
    Shopkeeper game;
    Refs().gameManager->SetEnabled(false);
    game.Do("stage stocked");
    StoreDatabase& database = *Refs().storeDatabase;
    // Each entry is experience, energy, cash. Fifty equal levels leave room for 24 orders that
    // each add 1000, and a prize of 7 energy is what the energy check expects.
    database.levelExpConfig.assign(50, {1000, 7, 0});
    MainCamera& view = Scene::Get<MainCamera>();
    // Taken once before the first order, so that a camera left switched by one order cannot pass
    // as the right one for the next.
    const Ref<Camera> eyes = view.ActiveCamera();
    const float blendTime = view.defaultBlendTime;

    const std::function<void()> arrivals[] = {
        [&] { game.Do("hour 21.5"); },
        [&] { database.AddExp(1000); },
        [] { Refs().uiManager->blackTransitionScreen->Show({}); },
        // The notice takes every touch, and waits on game time before its ad.
        [&] {
            if (!GetParam().announcesAd) return AdsManagerAdmob::instance->ShowInterstitialAd({}, "Test", true);
            Refs().uiManager->adBreak->SetActive(true);
        },
    };
    // Must start sorted: next_permutation reports found as false only on wrapping round to this
    // order.
    std::array order{0, 1, 2, 3};
    int step = 0;
    do {
        SCOPED_TRACE(testing::PrintToString(order));
        game.Do(GetParam().opening);
        // An empty opening must leave the controls on, and any other must have taken them.
        ASSERT_EQ(game.State()["inputDisabled"].Bool(), *GetParam().opening != 0);
        const Json before = game.State();
        for (const int arrival : order) {
            arrivals[arrival]();
            // `step` runs on across orders. With four arrivals and five gaps, the first order
            // waits 0, 0.3, 1.1 and 2.9 seconds, and the second begins with 3.2.
            game.Wait(kGaps[step++ % std::size(kGaps)]);
        }

        const Json after = game.Do("bot start\nwait 1.5\nbot start\ncheck\nstate");
        ASSERT_FALSE(after["paused"].Bool() || after["inputDisabled"].Bool() || bool(Refs().player->interacting));
        ASSERT_EQ(after["day"].Int(), before["day"].Int() + 1);
        ASSERT_EQ(after["energy"].Int(), before["energy"].Int() + 7);
        ASSERT_TRUE(game.Offers("Shop"));
        ASSERT_TRUE(view.ActiveCamera() == eyes);
        ASSERT_EQ(view.defaultBlendTime, blendTime);
        ASSERT_FALSE(view.hiddenLayers.Has(layer::kFirstPerson));
    } while (std::ranges::next_permutation(order).found);
}

const View kViews[] = {
    {"Walking", ""},
    {"JustOutOfTheCheckout", "", true},
    {"AtTheComputer", "tap Shop\nwait 0.5"},
    {"OnThePriceKeypad", "walk Shelf\naim Shelf/Face4\ntap setPriceString\nwait 0.6\ntap PriceEditor/Edit\nwait 0.6"},
    {"AtTheCheckout", "walk -3.8 4.4\naim -3.5 0.9 5.2\nkey F 0.1\nwait 0.2"},
};
INSTANTIATE_TEST_SUITE_P(Screens, Arrivals, testing::ValuesIn(kViews), [](const auto& run) { return run.param.name; });

}  // namespace
}  // namespace sl
