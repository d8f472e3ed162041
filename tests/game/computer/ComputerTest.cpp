/*
 * Works the shop's computer as a player does, by tapping named controls in a whole game, and
 * compares the result with the store's state. The fixture gives each test a new game with the
 * computer open at the shop. Tests set cash, level or energy directly in the StoreDatabase to
 * reach a case, then tap. Whether a control is available is found out by tapping it, so such a
 * check also has the effect of the tap.
 */
#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Inspection.h"
#include "game/computer/ItemLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/core/CheatManager.h"
#include "game/core/LicenseSO.h"
#include "game/core/SaveKeys.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemBox.h"
#include "game/world/Placeable.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {

namespace {

using testing::ElementsAre;
using testing::Pair;

struct Computer : testing::Test {
    // Starts without ads; a test that needs one asks for it with "ads ready".
    Computer() { game.Do("ads none\nbot start\ntap Shop\nwait 0.7"); }

    static StoreDatabase& Database() { return *Refs().storeDatabase; }
    static PCScreenManager& Screen() { return *Refs().uiManager->pcPanel; }
    template <class T>
    static T& Part() {
        // The part is looked up again on each call and must exist under the screen, since the
        // result is dereferenced unchecked.
        return *Screen().gameObject->GetInChildren<T>();
    }
    static bool AtBank() { return Screen().selectingTab == Screen().bankTab; }
    // Reduces orders to key and amount, which the matchers can compare and print.
    static std::vector<std::pair<std::string, int>> Lines(const std::vector<Order>& orders) {
        std::vector<std::pair<std::string, int>> lines;
        for (const Order& order : orders) lines.emplace_back(order.itemDataKey, order.amount);
        return lines;
    }

    /// Taps each control in turn, giving pages the time to come and go.
    void Tap(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            // Only tabs and the cart change the page and need the wait. Other taps are not
            // followed by one, so a test can look at their effect at once.
            game.Do("tap " + name + (name.ends_with("Tab") || name == "Cart" ? "\nwait 0.7" : ""));
        }
    }
    // A true result means that the button has been pressed, so on a Buy button it also buys.
    bool CanTap(const std::string& name) { return game.ErrorOf("tap " + name).empty(); }
    bool Toasted(const char* key) { return game.State()["toast"].String() == LocalizedString(key).Get(); }

    WholeGame game;
};

TEST_F(Computer, ACartIsChargedToTheLastCentAndSurvivesAQuitOnceBought) {
    // Less cannot take Cereal below 1, More makes it 2, and adding it twice gives 4. In the cart,
    // Less removes the single Pasta and More raises Bread from 1 to 2.
    Tap({"Cereal/Foot/Less", "Cereal/Foot/More", "Cereal/Foot/Add", "Pasta/Foot/Add", "Bread/Foot/Add",
         "Cereal/Foot/Add", "Cart", "Content/Pasta/Less", "Content/Bread/More"});
    EXPECT_THAT(Lines(Part<StorePanel>().Orders()), ElementsAre(Pair("Cereal", 4), Pair("Bread", 2)));

    const float total = 4 * Database().GetItem("Cereal").packagePrice + 2 * Database().GetItem("Bread").packagePrice;
    // A whole cent short is refused: the player lands at the bank and nothing is ordered.
    Database().cash = total - 0.01f;
    Tap({"Actions/Buy"});
    EXPECT_TRUE(Toasted("notEnoughMoney") && AtBank());
    EXPECT_TRUE(Refs().deliverer->Undelivered().empty());

    // A twentieth of a cent short is within the tolerance for float sums and must pass. Cash then
    // ends at exactly 0 and not slightly below, as the check after the relaunch shows.
    Database().cash = total - 0.0005f;
    Tap({"StoreTab", "Actions/Buy"});
    EXPECT_TRUE(Toasted("orderComplete"));
    EXPECT_FALSE(Screen().IsOpening());
    EXPECT_TRUE(Part<StorePanel>().Orders().empty());
    EXPECT_THAT(Prefs().GetString(saveKey::kWorld), testing::HasSubstr("Bread")) << "in the same frame";

    game.Do("relaunch\nwait 1");
    EXPECT_EQ(Database().cash, 0);
    EXPECT_THAT(Lines(Refs().deliverer->Undelivered()), ElementsAre(Pair("Cereal", 4), Pair("Bread", 2)));
}

TEST_F(Computer, AVoucherTakesItsShareOnceAndOnlyFromAPurchaseThatGoesThrough) {
    game.Do("ads ready\nwait 70");
    Database().GetItem("Cereal").packagePrice = 20;
    // The discount is a percentage, and DiscountValue() percent of 20 is DiscountValue() / 5.
    const float price = 20 - Part<StorePanel>().DiscountValue() / 5;
    // One short of even the reduced price, so the purchase fails after the voucher was used, and
    // the total must be back at 20.
    Database().cash = price - 1;
    Tap({"Cereal/Foot/Add", "Cart", "Actions/Voucher"});
    game.Do("wait 7");
    EXPECT_TRUE(AtBank());
    EXPECT_EQ(Part<StorePanel>().TotalPrice(), 20);

    Tap({"Cash/Foot/Watch"});
    game.Do("wait 7");
    Tap({"StoreTab", "Actions/Voucher"});
    game.Do("wait 7");
    // The bank's ad pays 10, so price - 1 + 10 - price leaves 9. Paying the full 20, or taking the
    // discount twice, would leave another sum.
    EXPECT_EQ(Database().cash, 9);
}

TEST_F(Computer, FiltersCombineAndRememberWhatWasOrdered) {
    // A reference to the panel's own list, so each check below sees the effect of the latest tap.
    const auto& shown = Part<ProductsPanel>().Data();
    const size_t all = shown.size();
    // All is ticked at first, so this tap clears the list.
    Tap({"Filters/All"});
    EXPECT_TRUE(shown.empty());
    Tap({"Filters/Fridge"});
    EXPECT_EQ(shown.at(0)->name, "Milk");
    // With Fridge these complete the kinds, which ticks All by itself. The next tap on All
    // therefore empties the list instead of filling it.
    Tap({"Filters/Shelf", "Filters/Freezer"});
    EXPECT_EQ(shown.size(), all) << "each product once";
    Tap({"Filters/All"});
    EXPECT_TRUE(shown.empty()) << "the last kind had ticked All";

    Tap({"Filters/All", "Pasta/Foot/Add", "Cart", "Actions/Buy"});
    // A purchase closes the computer, so it has to be opened again.
    game.Do("wait 0.5\ntap Shop\nwait 0.7");
    Tap({"Filters/Recent"});
    EXPECT_THAT(shown, ElementsAre(&Database().GetProduct("Pasta")));
}

TEST_F(Computer, ALicenseGoesOnSaleWithTheLevelAndUnlocksItsProducts) {
    // Brings the Chips card into reach. The same scroll is used again after the purchase, where
    // the tap succeeds, which shows that the first refusal came from the lock and not from the
    // card's place.
    const std::string toSnacks = "wheel -4 1000 400\nwait 0.1";
    game.Do(toSnacks);
    EXPECT_FALSE(CanTap("Chips/Foot/Add"));
    Tap({"ManageTab"});
    EXPECT_FALSE(CanTap("LicenseSnacks/Foot/Buy"));

    Database().SetLevel(Database().allLicensesData[1]->requiredLevel);
    // Raises the event with the new level after SetLevel, so that the page already open can follow
    // it.
    Database().onLevelUpdate.Raise(Database().storeLevel, 0);
    Database().cash = 0;
    game.Do("wait 0.1");
    Tap({"LicenseSnacks/Foot/Buy"});
    EXPECT_TRUE(AtBank());
    // Exactly the price is enough, and once the license is bought its Buy button is gone.
    Database().cash = Database().allLicensesData[1]->price;
    Tap({"ManageTab", "LicenseSnacks/Foot/Buy"});
    EXPECT_FALSE(CanTap("LicenseSnacks/Foot/Buy"));

    Tap({"StoreTab"});
    game.Do(toSnacks);
    Tap({"Chips/Foot/Add"});
    EXPECT_EQ(Part<StorePanel>().TotalPackageCount(), 1);
}

TEST_F(Computer, TheCheatsLevelOpensThePagesThatLockByLevelAtOnce) {
    Database().cash = 100000;
    // Visits the pages before the level changes, so that they have been shown locked and must
    // unlock afterwards. The cash is ample, which leaves the level as the only bar.
    Tap({"ManageTab", "SectionsTab", "StorageTab", "LicensesTab"});
    EXPECT_FALSE(CanTap("LicenseSnacks/Foot/Buy"));
    Refs().cheatManager->SetLevel(50);
    game.Do("wait 0.1");
    EXPECT_TRUE(CanTap("LicenseSnacks/Foot/Buy"));
    for (const auto& [tab, section] : {std::pair{"SectionsTab", "1"}, {"StorageTab", "A"}}) {
        Tap({tab});
        EXPECT_TRUE(CanTap(std::string(section) + "/Foot/Buy")) << tab;
    }
}

TEST_F(Computer, SectionsAreSoldInOrder) {
    Database().SetLevel(50);
    Database().cash = 100000;
    // The tab, the section sold first and the one that must wait for it. Level and cash are high
    // enough that only the order can hold the second back.
    const std::array<std::string, 3> pages[] = {{"SectionsTab", "1", "2"}, {"StorageTab", "A", "B"}};
    Tap({"ManageTab"});
    for (const auto& [tab, first, second] : pages) {
        Tap({tab});
        EXPECT_FALSE(CanTap(second + "/Foot/Buy"));
        Tap({first + "/Foot/Buy", second + "/Foot/Buy"});
    }
    EXPECT_EQ(Database().sectionsUnlocked.size(), 2u);
    EXPECT_EQ(Database().storageSectionUnlocked.size(), 2u);
}

TEST_F(Computer, GarbageCollectionTakesOnlyEmptyCartonsThatLieAbout) {
    // Drops a carton at height 1; the different x values keep the three apart.
    const auto carton = [](const char* key, float x) { return Database().GetItem(key).Spawn({x, 1, 0}, {}); };
    const auto empty = carton("Box20x20x20", 2), full = carton("Cereal", 3), carried = carton("Box20x20x20", 4);
    game.Do("wait 0.1");
    // The carried carton is as empty as the first, so only being held can save it from the
    // collection.
    Refs().player->PickUp(*carried->Get<ItemBox>());
    Database().SetLevel(10);
    Database().energy = 0;
    Tap({"ManageTab", "ServicesTab", "Garbage/Foot/Buy"});
    // The references turn false when their object is destroyed, so `empty` still being set shows
    // that the refused service took nothing.
    EXPECT_TRUE(Toasted("notEnoughEnergy") && AtBank() && empty);

    Database().energy = 100;
    Tap({"ManageTab", "Garbage/Foot/Buy"});
    EXPECT_TRUE(!empty && full && carried);
    EXPECT_LT(Database().energy, 100);
}

TEST_F(Computer, ACashierIsHiredOnlyForAFreeCheckout) {
    Database().SetLevel(10);
    Tap({"ManageTab", "ServicesTab", "Cashier/Foot/Buy"});
    // The first tap hires a cashier, after which no checkout is free and the button must refuse a
    // second.
    EXPECT_FALSE(Refs().storeProperties->CheckForCashier());
    EXPECT_FALSE(CanTap("Cashier/Foot/Buy"));
}

TEST_F(Computer, ATapOnTheDeskTakesTheControlsAndClosingGivesThemBack) {
    Tap({"Computer/Close"});
    game.Do("wait 0.5");
    // The second tap arrives while the computer is already opening. It must not take the controls
    // twice, or the single Close below would not give them back.
    for (int taps = 0; taps < 2; ++taps) Refs().storeProperties->pc->OnTapped();
    game.Do("wait 0.5");
    EXPECT_TRUE(game.State()["inputDisabled"].Bool());
    // There and back before the first fade has ended.
    game.Do("tap FurnitureTab\ntap ProductsTab\nwait 0.7");
    Tap({"Cereal/Foot/Add", "Computer/Close"});
    // Looks right after the tap on Close, before the closing fade has had time to run.
    EXPECT_FALSE(game.State()["inputDisabled"].Bool() || Refs().player->interacting);
    game.Do("wait 0.5\ntap Shop");
}

TEST_F(Computer, EveryPageFitsInEveryLanguage) {
    // Puts a line in the cart, so that its page has order texts to measure.
    Tap({"Cereal/Foot/Add"});
    for (const char* step :
         {"ProductsTab", "FurnitureTab", "Cart", "ManageTab", "SectionsTab", "StorageTab", "ServicesTab", "BankTab"}) {
        Tap({step});
        // Eight steps of the wheel bring the lower cards of long pages into view.
        for (int page = 0; page < 8; ++page) {
            for (const Language& language : kLanguages) {
                // The language changes while the page is open, so texts already laid out must fit
                // anew.
                Scene::Get<Localization>().Select(language.code);
                for (const VisibleText& text : VisibleTexts()) EXPECT_FALSE(text.clipped) << step << ": " << text.text;
            }
            game.Do("wheel -5 1000 400\nwait 0.02");
        }
    }
    EXPECT_THAT(Scene::Get<Localization>().MissingKeys(), testing::IsEmpty());
}

}  // namespace

}  // namespace sl
