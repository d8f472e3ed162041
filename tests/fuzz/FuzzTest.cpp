// Whatever the game reads, it refuses or lives with: no crash, no caught exception, no broken invariant.

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Mutator.h"
#include "game/core/DataImporterExporter.h"
#include "game/core/SaveKeys.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemBox.h"
#include "game/world/Rack.h"
#include "game/world/StoreProperties.h"
#include "playtest/Mishaps.h"
#include "playtest/Stocking.h"
#include "support/ConfigFile.h"
#include "support/LoopbackServer.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

/// The preferences of a running store that has an object of every kind, a cashier and an order on its way.
const PreferenceMap& BusySave() {
    // The lambda runs on the first call only, and later calls share its snapshot, so the rounds of
    // a test differ by their damage and not by the store they start from. `return` copies the
    // preferences while `game` is still alive, before its destructor can touch them.
    static const PreferenceMap save = [] {
        WholeGame game;
        game.Do("stage slots\ngive CleaningKit -3 3\ngive FireExtinguisherKit -3 5\ngive Cereal 1 -2\ndecor FloorOak");
        const ItemSO& cereal = Refs().storeDatabase->GetItem("Cereal");
        auto& rack = dynamic_cast<Rack&>(StandFurniture("Rack", {{-4, 0, -2}, 0}));
        const Ref<GameObject> carton = cereal.Spawn(rack.slots[0]->transform->Position(), {});
        carton->SetParent(rack.slots[0]->gameObject);
        carton->Get<ItemBox>()->RemoveBody();
        rack.AddItemBox(*carton->Get<ItemBox>());
        DropLitter({0, 0, 4});
        Refs().storeProperties->RegisterCashier(600, 0);
        Refs().deliverer->AddOders({Order(cereal, 2), Order(cereal, 1)}, false);
        game.Do("bot start\nrelaunch\nwait 2");
        return Prefs().All();
    }();
    return save;
}

// A range insert leaves keys alone that are already there, so `changes` must go in first to win.
// With {"Day", INT_MAX} the result keeps that day and takes the remaining keys from the busy save.
PreferenceMap BusySaveWith(const PreferenceMap& changes) {
    PreferenceMap save = changes;
    save.insert(BusySave().begin(), BusySave().end());
    return save;
}

// Throws if the busy save has no world record or holds something other than text under its key.
// The reference stays valid because the snapshot is static.
const std::string& BusyWorld() {
    return std::get<std::string>(BusySave().at(std::string(saveKey::kWorld)));
}

/// Keeps shop through a midnight, and then the game must read back what it saved.
void LiveWithIt(WholeGame& game) {
    // Throws instead of using gtest checks. Fuzz turns the exception into a failure that names the
    // seed, and in a plain test it fails the test directly.
    game.Do("bot start");
    Refs().storeProperties->SetStoreOpen(true);
    // The store must pass midnight before `check` and `world` look at it, and the relaunch must
    // come last, so that it loads a record the game wrote after living with the damage.
    game.Do("monkey 15\nhour 23.9\nwait 3\nbot start\ncheck\nworld\nrelaunch\nwait 0.1");
    // A damaged record may be refused and refunded when the game first starts. Only the load after
    // the relaunch is judged here, because by then the game reads its own writing.
    if (Refs().saveManager->refundCash > 0) throw std::runtime_error("what it saved does not load");
}

TEST(Fuzz, WorldRecord) {
    // Only the world record is damaged, by up to 12 changes; the other preferences stay as the
    // busy store saved them.
    Fuzz(8, [](Mutator& mutator) {
        WholeGame game({}, BusySaveWith({{std::string(saveKey::kWorld), mutator.Mutate(BusyWorld(), 12)}}));
        LiveWithIt(game);
    });
}

TEST(Fuzz, WorldRecordsThatOnceDidHarm) {
    // Each case swaps one piece of the sound record and names the refundCash that must follow: 300
    // in five cases and 0 in three. The pieces are chosen to keep the JSON readable. Putting
    // 3000000000,"was": after "deliverIndex": for instance turns the old number into the value of
    // a new key.
    const struct {
        std::string sound, damaged;
        float refund;
    } cases[] = {
        {R"("amount":2)", R"("amount":2000000000)", 300},
        {R"("mopData":"CleaningMop")", R"("mopData":"Box30x20x20")", 300},
        {R"(2Data":"FireExtinguisher")", R"(2Data":"CleaningMop")", 300},
        {R"("isStationary":true,"areas")", R"("isStationary":false,"areas")", 0},
        {R"("position":{"x":-4,)", R"("position":{"x":3e38,)", 0},
        {R"("deliverIndex":)", R"("deliverIndex":3000000000,"was":)", 0},
        {R"("orders":[{)", R"("orders":[{"amount":-2},{)", 300},
        {R"("itemDataKey":"Shelf","position":{"x":)", R"("itemDataKey":"Shelf","position":{"z":)", 300},
    };
    for (const auto& c : cases) {
        std::string world = BusyWorld();
        // Changes the first match only. If the record no longer holds the piece, find gives npos
        // and replace throws, so a case cannot pass on an undamaged world.
        world.replace(world.find(c.sound), c.sound.size(), c.damaged);
        WholeGame game({}, BusySaveWith({{std::string(saveKey::kWorld), world}}));
        game.Do("wait 2");
        // Whether the record was refunded or kept, the running game must satisfy its own check.
        EXPECT_EQ(game.ErrorOf("check"), "") << c.damaged;
        EXPECT_EQ(Refs().saveManager->refundCash, c.refund) << c.damaged;
    }
}

TEST(Fuzz, Preferences) {
    Fuzz(4, [](Mutator& mutator) {
        PreferenceMap save = BusySave();
        for (auto& [key, value] : save) {
            // Damages about one value in four. The world record is skipped because its own tests
            // damage it.
            if (key == saveKey::kWorld || mutator.rng.Range(0, 4) != 0) continue;
            const double number = std::stod(mutator.AbsurdNumber());
            const std::string* text = std::get_if<std::string>(&value);
            // Converting a double outside the range of int is undefined, so it is clamped first:
            // 3e38 becomes INT_MAX, while -99999 passes unchanged.
            const int whole = int(std::clamp<double>(number, INT_MIN, INT_MAX));
            // One candidate of each kind that a preference may be read as, plus infinity. The text
            // must stay last, since damaged.back() picks it below.
            const std::vector<PreferenceValue> damaged{whole, float(number), INFINITY,
                                                       mutator.Mutate(text ? *text : "")};
            // Text stays text in three of four draws, which gets the damage as far as the code
            // that parses it. Otherwise one of the four candidates is taken, so a value can also
            // come back with the wrong type.
            value = text && mutator.rng.Range(0, 4) != 0 ? damaged.back() : mutator.rng.Pick(damaged);
        }
        WholeGame game({}, save);
        LiveWithIt(game);
    });
}

TEST(Fuzz, PreferencesThatOnceDidHarm) {
    // INT_MAX leaves no room for the next day, and LiveWithIt passes a midnight. A day counter
    // that wrapped would turn negative and fail the check below.
    WholeGame game({}, BusySaveWith({{"Settings", std::string(R"({"sensitivity":3e38})")}, {"Day", INT_MAX}}));
    LiveWithIt(game);
    EXPECT_GT(game.State()["day"].Int(), 0);
    // Reads the saved text and not the live setting, so the bounded sensitivity must also have
    // been written back.
    EXPECT_LT(Json::Parse(Prefs().GetString("Settings")).value()["sensitivity"].Float(), 2);
}

TEST(Fuzz, SaveFiles) {
    // The files as a kill leaves them, in the middle of a busy day.
    const TemporaryFolder killed;
    {
        WholeGame game({}, BusySave());
        game.Do("bot start\nmonkey 8");
        // Copied inside the scope, while the game still runs, so that nothing its shutdown writes
        // gets into the files. Without options, copy takes the files directly in the folder but
        // not those in subfolders.
        std::filesystem::copy(game.DataDir(), killed.Path());
    }
    Fuzz(4, [&](Mutator& mutator) {
        // Each round needs its own copy because the game writes to the folder. It is declared
        // before the game and so outlives it.
        const TemporaryFolder folder;
        std::filesystem::copy(killed.Path(), folder.Path());
        for (const char* name : {"preferences.db", "preferences.db-wal"}) {
            const auto file = folder.Path() / name;
            // Each file is spared in half the rounds, so the database and its write-ahead log can
            // be damaged together, singly or not at all.
            if (!exists(file) || mutator.rng.Range(0, 2) == 0) continue;
            const std::string damaged = mutator.Mutate(ReadRequiredFile(file), 12);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the game opens it.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        }
        Options options;
        options.dataDir = folder.Path();
        WholeGame game(options);
        LiveWithIt(game);
    });
}

TEST(Fuzz, RemoteAnswer) {
    // The cache has every key that the game asks for, and more do no harm.
    Json answer = Json::Object();
    for (const auto& [key, value] : BusySave()) {
        if (std::islower(key[0]) || key.starts_with("ID")) {
            answer.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
        }
    }
    Fuzz(4, [&](Mutator& mutator) {
        // The server and the config file are declared before the game, so they are still there
        // while it shuts down.
        const LoopbackServer server(mutator.Mutate(answer.Dump(), 12));
        const ConfigFile config(Json::Object().Set("remoteConfigUrl", server.Url()).Dump());
        // One round in four starts from empty preferences, where no earlier save stands behind the
        // answer.
        WholeGame game(config.AsOptions(), mutator.rng.Range(0, 4) != 0 ? BusySave() : PreferenceMap());
        LiveWithIt(game);
    });
}

TEST(Fuzz, Tables) {
    Fuzz(4, [](Mutator& mutator) {
        WholeGame game({}, BusySave());
        auto& sets = Refs().saveManager->dataImporterExporter->configDataSets;
        // The bindings refer to the strings inside the last config set, so the loop below damages
        // the game's own tables. The game has already started on sound ones.
        auto& [levels, sections, items, licenses, objectives, decorations] = sets.back();
        for (std::string* table : {&levels, &sections, &items, &licenses, &objectives, &decorations}) {
            *table = mutator.Mutate(*table, 6);
        }
        // As when the tuning answers, which imports them again.
        Tuning().OnFetchDone.Raise();
        game.Do("bot start\ncheat exp 5000\nbot start\ntap Shortcuts/Shop\nwait 1");
        LiveWithIt(game);
    });
}

TEST(Fuzz, RichText) {
    Fuzz(500, [](Mutator& mutator) {
        // Mixes nested and unclosed tags, a colour with alpha and characters of two, three and
        // four bytes. The changes work on bytes and can therefore cut a character in half.
        std::string text = "<b>Café</b> <color=#12877A80>2 × €1.50</color>\n<#FF0000>🍎 <color=red>sold</color> out";
        text = mutator.Mutate(text, 60);
        std::vector<RichChar> read;
        ParseRichText(text, true, read);
        // 0x10FFFF is the last code point of Unicode. A failed ASSERT leaves this round only, and
        // Fuzz goes on with the next seed.
        for (const RichChar& character : read) ASSERT_LE(character.code, 0x10FFFFu);
        TextLayout layout;
        layout.SetText(text, {});
        layout.Fit({mutator.rng.Range(0.f, 400.f), mutator.rng.Range(0.f, 100.f)});
        for (const TextLayout::Line& line : layout.Lines()) {
            // An empty line, with begin equal to end, is allowed, even in a box of almost no
            // width.
            ASSERT_TRUE(line.begin <= line.end && line.end <= layout.Glyphs().size() && std::isfinite(line.width));
        }
    });
}

}  // namespace
}  // namespace sl
