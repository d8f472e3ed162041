/*
 * Restores the saved values at launch and writes each small one under its own preference key when
 * it changes. Awake settles the launch flags, and Start branches on them. Start loads the
 * settings, world, licenses and sections before the cash, because those steps can add to
 * refundCash, and leaves the objective and the decorations to short delays. Once Start has
 * finished loading, LateUpdate saves the world on a timer, or in the same frame when
 * SaveWorldThisFrame has asked for it.
 */
#include "game/core/SaveManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/storage/Preferences.h"
#include "game/core/DataImporterExporter.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/DecorSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveKeys.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/SettingManager.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/OnlineGift.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/MapGeometry.h"
#include "game/world/StoreProperties.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kObjectiveLoadDelay = 0.1f;
constexpr float kDecorationLoadDelay = 1.2f;
constexpr const char* kDefaultStoreName = "Morv";
/// Sections that older versions sold and this one does not have.
constexpr const char* kWithdrawnSections[] = {"20", "21", "22"};
constexpr float kWithdrawnSectionRefund = 1000;

// Flags are stored as 1, and any other value counts as not set.
bool IsSet(std::string_view key) {
    return Prefs().GetInt(key) == 1;
}

void Save(std::string_view key, PreferenceValue value) {
    Prefs().Set(key, std::move(value));
    Prefs().Flush();
}

}  // namespace

void SaveManager::Awake() {
    const std::string thisVersion = saveKey::FirstSessionOf(Host().device.appVersion);
    // The flags are read before the writes below set the same keys to 1. In the other order every
    // launch would look like a later one.
    isFirstSession = Prefs().GetInt(saveKey::kFirstSession) == 0;
    isFirstSessionThisVersion = Prefs().GetInt(thisVersion) == 0;
    // A first session has no old data to convert, so it counts as converted and earns no refund
    // for withdrawn sections.
    dataConverted = isFirstSession || IsSet(saveKey::kDataConverted);
    Save(saveKey::kDataConverted, 1);
    Save(saveKey::kFirstSession, 1);
    Save(thisVersion, 1);
    Log::SetFilter(LogLevel::Exception);

    // These events may come before Start has run. SaveWorld then returns at once, so the stored
    // world is not replaced by an empty one.
    Host().pauseChanged.Subscribe(*this, &SaveManager::SaveWorld);
    Host().focusChanged.Subscribe(*this, &SaveManager::SaveWorld);
    Host().quitting.Subscribe(*this, [this] {
        Log::Info("Save");
        SaveWorld();
    });
}

void SaveManager::Start() {
    StoreDatabase& database = *Refs().storeDatabase;
    LoadEconomyConfig();
    // On a first launch the starting cash and energy come from the tuning values, so they wait for
    // the fetch. Later launches load the currency further down.
    if (isFirstSession) Tuning().OnFetchDone.Subscribe(*this, &SaveManager::LoadCurrency);
    Tuning().OnFetchDone.Subscribe(*this, &SaveManager::LoadEconomyConfig);

    Refs().settingManager->LoadSetting(Archive::TryRead<SettingSaveData>(Prefs().GetString(saveKey::kSettings)));
    LoadWorld();
    LoadLicenses();
    LoadSections();
    // After everything that can add to the refund.
    if (!isFirstSession) LoadCurrency();
    database.SetLevel(Prefs().GetInt(saveKey::kStoreLevel, 1));
    database.exp = std::max(0, Prefs().GetInt(saveKey::kExp));
    database.UpdateCurrency();
    Refs().daynightManager->SetDays(Prefs().GetCount(saveKey::kDay));
    Refs().daynightManager->dayNightCycleVipPro->dayChange.Subscribe(*this, [this] {
        // SaveWorld writes the day number along with the world, so a change of day needs no save
        // of its own.
        SaveWorldThisFrame();
        Prefs().FlushAndFold();
    });
    tutorialSaveData =
        Archive::TryRead<TutorialSaveData>(Prefs().GetString(saveKey::kTutorials)).value_or(TutorialSaveData());

    if (!isFirstSession) CallAfter(*this, kObjectiveLoadDelay, &SaveManager::LoadObjective);
    CallAfter(*this, kDecorationLoadDelay, &SaveManager::LoadDecorations);
    LoadOnlineGiftProgress();
    database.UpdateStoreName(Prefs().GetString(saveKey::kStoreName, kDefaultStoreName), false);
    worldDataLoaded = true;
    // The record that earned a refund goes in the same transaction that pays it, or a crash would earn it again.
    if (refundCash > 0) SaveWorldThisFrame();
}

void SaveManager::LateUpdate() {
    // Unscaled time keeps the saves coming while the game's time is slowed or stopped.
    worldSaveTimer += Time::UnscaledDelta();
    if (worldSaveTimer <= worldSaveInterval && !worldSaveDue) return;
    // A requested save restarts the interval too: with 5 seconds between saves and a request at 3,
    // the next timed save comes just after 8.
    worldSaveTimer = 0;
    worldSaveDue = false;
    SaveWorld();
}

void SaveManager::LoadEconomyConfig() {
    dataImporterExporter->SetConfigDataSet(DataImporterExporter::kPlayedDataSet);
    dataImporterExporter->ImportAll();
    // Prices are loaded after the import, because LoadItem falls back on a unit price worked out
    // from the package price and size. This runs again after a fetch, and the player's saved
    // prices are then put back.
    for (ItemSO* item : Refs().storeDatabase->allItemData) {
        if (auto* product = dynamic_cast<ProductSO*>(item)) product->Init();
    }
}

void SaveManager::LoadItem(ProductSO& product) {
    product.userSetPriced = IsSet(saveKey::PriceWasSet(product.name));
    const float saved = Prefs().GetFloat(product.name);
    // A saved 0 counts as no price, and the product sells at its unit price: a package of 12 that
    // costs 30 gives 2.50.
    product.price = RoundToCents(saved == 0 ? product.GetUnitPrice() : saved);
}

void SaveManager::LoadOnlineGiftProgress() {
    // The date is part of each key, so every day has its own online time and claims, and nothing
    // has to be reset at midnight.
    const std::string today = Host().device.today();
    OnlineGift& gift = *Refs().onlineGift;
    gift.SetOnlineTimer(Prefs().GetFloat(saveKey::kOnlineGiftTime + today));
    for (OnlineGiftMileStone* milestone : gift.giftMilestones) milestone->LoadState(IsSet(milestone->name + today));
}

void SaveManager::SaveOnlineGiftProgress() {
    const std::string today = Host().device.today();
    const OnlineGift& gift = *Refs().onlineGift;
    // Every few seconds, so the key is written on the stack.
    fmt::basic_memory_buffer<char, 64> timeKey;
    fmt::format_to(std::back_inserter(timeKey), "{}{}", saveKey::kOnlineGiftTime, today);
    Save({timeKey.data(), timeKey.size()}, gift.OnlineTime());
    for (const OnlineGiftMileStone* milestone : gift.giftMilestones) {
        // A claim is only ever written as 1. An unclaimed milestone leaves no key, which
        // LoadOnlineGiftProgress reads as not claimed.
        if (milestone->Claimed()) Save(milestone->name + today, 1);
    }
}

void SaveManager::LoadCurrency() {
    StoreDatabase& database = *Refs().storeDatabase;
    // With 250 saved and one lost order, 250 + 300 = 550 is set here and written back below, so
    // the next launch starts from the sum already paid.
    database.cash = RoundToCents(Prefs().GetFloat(saveKey::kMoney, float(Tuning().startCash)) + refundCash);
    // The clamp holds a damaged or outdated value between 0 and the most energy the store can
    // have.
    database.energy = std::clamp(Prefs().GetInt(saveKey::kEnergy, Tuning().startEnergy), 0, StoreDatabase::kMostEnergy);
    database.UpdateCurrency();
    SaveCurrency(database.cash, database.energy);
}

void SaveManager::LoadLicenses() {
    StoreDatabase& database = *Refs().storeDatabase;
    for (LicenseSO* license : database.allLicensesData) {
        // The Owns check keeps a license that is already in the list from being added twice.
        if (IsSet(license->name) && !database.Owns(license)) database.licensesUnlocked.push_back(license);
    }
}

void SaveManager::LoadSections() {
    StoreDatabase& database = *Refs().storeDatabase;
    for (SectionSO* section : database.allSections) {
        const std::string& name = section->sectionName;
        // Either spelling unlocks the section, so old saves keep working, though SaveSection
        // writes only the plain name.
        if (IsSet(name) || IsSet(saveKey::OldSection(name))) database.sectionsUnlocked.push_back(section);
    }
    database.OpenSections(database.sectionsUnlocked);

    for (Ref<StoreProperties> store : database.allStores) store->mapGeometry->LockStorageDoor(true);
    for (SectionSO* section : database.allStorageSections) {
        // Older versions kept storage sections under the plain name.
        if (isFirstSessionThisVersion && IsSet(section->sectionName)) SaveStorage(*section);
        if (IsSet(saveKey::Storage(section->sectionName))) database.storageSectionUnlocked.push_back(section);
    }
    database.OpenStorageSection(database.storageSectionUnlocked);

    for (const char* name : kWithdrawnSections) {
        // Awake has already stored the converted flag, so the next launch skips this and each
        // section is paid for once. A player who owned two of the three gets 2 x 1000 = 2000.
        if (!dataConverted && IsSet(saveKey::OldSection(name))) refundCash += kWithdrawnSectionRefund;
    }
}

void SaveManager::LoadObjective() {
    Refs().objectiveManager->LoadObjectiveSave(Prefs().GetInt(saveKey::kObjectiveIndex),
                                               Prefs().GetCount(saveKey::kObjectiveProgress));
}

void SaveManager::LoadDecorations() {
    for (DecorSO* decor : Refs().storeDatabase->allDecors) decor->Init();
    // SavableSO::Init is what registers an asset in saveSOs, so this loop has to follow the one
    // above. Assets with nothing stored are not told of a load.
    for (SavableSO* so : saveSOs) {
        if (Prefs().Has(so->serializationKey)) so->OnDeserializationDone();
    }
    decorationsLoaded = true;
}

void SaveManager::SaveCurrency(float money, int energy) {
    Save(saveKey::kMoney, money);
    Save(saveKey::kEnergy, energy);
}

void SaveManager::SaveStoreLevel(int level, int exp) {
    Save(saveKey::kStoreLevel, level);
    Save(saveKey::kExp, exp);
}

void SaveManager::SaveDay() {
    Save(saveKey::kDay, Refs().daynightManager->Days());
}

void SaveManager::SaveStoreName(const std::string& name) {
    Save(saveKey::kStoreName, name);
}

void SaveManager::SaveObjective(int index, int progress) {
    Save(saveKey::kObjectiveIndex, index);
    Save(saveKey::kObjectiveProgress, progress);
}

void SaveManager::SaveItemPrice(const ProductSO& product) {
    // The price goes under the product's bare name and the flag under a key of its own. LoadItem
    // reads the same pair, so the two must change together.
    Save(product.name, product.price);
    Save(saveKey::PriceWasSet(product.name), 1);
}

void SaveManager::SaveLicense(const LicenseSO& license) {
    Save(license.name, 1);
}

void SaveManager::SaveSection(const SectionSO& section) {
    Save(section.sectionName, 1);
}

void SaveManager::SaveStorage(const SectionSO& storageSection) {
    Save(saveKey::Storage(storageSection.sectionName), 1);
}

void SaveManager::SaveSetting(const SettingSaveData& data) {
    Save(saveKey::kSettings, Archive::Write(data));
}

void SaveManager::SaveTutorialData() {
    Save(saveKey::kTutorials, Archive::Write(tutorialSaveData));
}

void SaveManager::SaveSavableSO(SavableSO& so) {
    Save(so.serializationKey, Archive::Write(so.saveState()));
}

}  // namespace sl
