/*
 * Checks that decoration choices reach the materials and shelves on show and outlast relaunches.
 * Choices are made through the game's own "decor" command, then compared with the saved state of
 * the decors and with what the store displays. Shelves are followed separately, because each
 * carries its skins as child objects of which one is active.
 */
#include "content/level/DecorArt.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Container.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

StoreDecorationManager& Slots() {
    return *Refs().storeProperties->storeDecorationManager;
}

std::vector<std::string> Selected() {
    std::vector<std::string> keys;
    // The keys come in the order of the database, not of choosing, so a list compared with them
    // must be written in that order.
    for (DecorSO* decor : Refs().storeDatabase->allDecors) {
        if (decor->GetSaveState().selected) keys.push_back(decor->name);
    }
    return keys;
}

int ShownSkin(const Container& shelf) {
    const auto& skins = shelf.listContainerSkin;
    // Gives the position of the first active skin, or the number of skins if none is active.
    return int(std::ranges::find_if(skins, [](const auto& skin) { return skin->ActiveSelf(); }) - skins.begin());
}

TEST(Decorations, ChoicesSurviveRelaunchesHoweverShort) {
    const std::vector<std::string> chosen{"FloorOak", "WallSunshine", "ShelvesCandy",
                                          "SignNeon", "UniformDiner", "CheckoutDeco"};
    WholeGame game;
    // FloorMarble is chosen first and then displaced by FloorOak, so it must be missing from the
    // selection at the end.
    game.Do("bot start\ngive Shelf -1 8\nwait 1.5\ndecor FloorMarble");
    for (const std::string& key : chosen) game.Do("decor " + key);
    // Two of the sessions last only 0.3 and 1.1 seconds, so quitting soon after a launch must not
    // overwrite the saved choices.
    game.Do("relaunch\nwait 0.3\nrelaunch\nwait 1.1\nrelaunch\nwait 2");

    EXPECT_EQ(Selected(), chosen);
    EXPECT_TRUE(Slots().floorDecoration->options.back()->GetSaveState().isUnlocked);
    EXPECT_EQ(Slots().floorDecoration->material->texture, FloorTextures()[2]);
    EXPECT_EQ(Slots().wallDecoration->material->texture, WallTextures()[1]);
    EXPECT_EQ(Slots().signDecoration->logoBanner->bannerRenderer->GetMaterial(), BannerMaterials()[3]);
    EXPECT_EQ(ShownSkin(*Refs().storeProperties->containersList.at(0)), 3);
}

TEST(Decorations, ADeliveredShelfTakesThePresentSkinAndLaterOnes) {
    WholeGame game;
    game.Do("bot start\nwait 1.5\ndecor ShelvesMidnight");
    const Ref<GameObject> shelf = Refs().storeDatabase->GetItem("ShelfSmall").Spawn({-1, 0, 8}, {});
    // The shelf did not exist when ShelvesMidnight was chosen, so this call has to give it the
    // present skin. The later change to ShelvesFarmhouse must then reach it without another call.
    Slots().shelvesDecoration->ChangeSkinContainer(*shelf);
    EXPECT_EQ(ShownSkin(*shelf->Get<Container>()), 2);
    game.Do("decor ShelvesFarmhouse");
    EXPECT_EQ(ShownSkin(*shelf->Get<Container>()), 1);
}

}  // namespace
}  // namespace sl
