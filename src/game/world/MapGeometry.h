#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class SectionSO;

/// A store's building: the rooms that can be opened, the stock room's doors and the name on the front.
class MapGeometry final : public Component {
public:
    void UnlockSection(const std::vector<SectionSO*>& sectionDatas);
    /// Also unlocks the storage doors.
    void UnlockStorageSection(const std::vector<SectionSO*>& sectionDatas);
    void LockStorageDoor(bool locked);
};

}  // namespace sl
