#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/TutorialSaveData.h"
#include "game/core/WorldSaveData.h"

namespace sl {

struct InteractableData;
class DataImporterExporter;
class LicenseSO;
class ProductSO;
class SavableSO;
class SectionSO;
struct SettingSaveData;

/// Loads the game on its first frame, writes each small value the moment it changes, and the world every few seconds.
class SaveManager final : public Component {
public:
    Ref<DataImporterExporter> dataImporterExporter;
    float worldSaveInterval = 5;
    /// No world is saved before this is set.
    bool worldDataLoaded = false;
    /// The decorations that the save holds are up, some time after the world.
    bool decorationsLoaded = false;
    // The launch flags describe this launch, from the creation hook on.
    bool isFirstSession = false;
    bool isFirstSessionThisVersion = false;
    bool dataConverted = false;
    /// Compensation for what could not be loaded, paid with the cash.
    float refundCash = 0;
    TutorialSaveData tutorialSaveData;
    // These reach the disk with the next world save.
    bool cleaningTutShown = false;
    bool fireTutShown = false;
    bool freeSlotMachineClaimed = false;
    int shipmentOrderIndex = 0;

    void SaveCurrency(float money, int energy);
    void SaveStoreLevel(int level, int exp);
    void SaveStoreName(const std::string& name);
    void SaveObjective(int index, int progress);
    void SaveItemPrice(const ProductSO& product);
    void SaveLicense(const LicenseSO& license);
    void SaveSection(const SectionSO& section);
    void SaveStorage(const SectionSO& storageSection);
    void SaveSetting(const SettingSaveData& data);
    void SaveTutorialData();
    void SaveOnlineGiftProgress();
    void SaveSavableSO(SavableSO& so);
    void RegisterAsSavableSO(SavableSO& so) { saveSOs.push_back(&so); }
    void LoadItem(ProductSO& product);

    /// Has the world saved late in this frame, in one transaction with whatever else the frame saves: for when cash
    /// and the world change together.
    void SaveWorldThisFrame() { worldSaveDue = true; }
    /// The text of the world record as it would be saved now, until the next call.
    const std::string& WorldRecord();

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void LoadEconomyConfig();
    void LoadCurrency();
    void LoadLicenses();
    void LoadSections();
    void LoadObjective();
    void LoadDecorations();
    void LoadOnlineGiftProgress();
    void SaveDay();
    void SaveWorld();
    void LoadWorld();
    void LoadOrders(const std::vector<Json>& entries);
    void LoadPickable(const std::vector<Json>& pickableListData);

    float worldSaveTimer = 0;
    bool worldSaveDue = false;
    /// Kept, so that their room is there for the next save.
    WorldSaveData<std::shared_ptr<InteractableData>> worldData;
    std::string worldText;
    std::vector<SavableSO*> saveSOs;
};

}  // namespace sl
