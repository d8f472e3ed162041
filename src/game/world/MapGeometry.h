#pragma once

#include <vector>

#include "game/world/Section.h"

namespace sl {

class Door;
class Text;

/// The parts of a store's building that follow what the player owns: its rooms, its stock room doors and its name.
class MapGeometry final : public Component {
public:
    Ref<Text> storeNameLabel1, storeNameLabel2;
    std::vector<Ref<Door>> storageDoor;
    std::vector<Ref<Section>> sections;
    std::vector<Ref<StorageSection>> storageSections;

    void LockStorageDoor(bool locked);
    void UnlockSection(const std::vector<SectionSO*>& sectionDatas);
    /// Also unlocks the doors.
    void UnlockStorageSection(const std::vector<SectionSO*>& sectionDatas);

private:
    void Start() override;
    void UpdateStoreName();
};

}  // namespace sl
