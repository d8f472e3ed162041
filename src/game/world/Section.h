#pragma once

#include "engine/scene/Component.h"

namespace sl {

class SectionSO;

/// A room that is walled off until it is bought. Nothing closes it again.
class Section : public Component {
public:
    const SectionSO* sectionData = nullptr;
    /// What stands in the room's place, and the room itself.
    Ref<GameObject> toBeDisable, toBeEnable;

    void OpenSection() {
        toBeEnable->SetActive(true);
        toBeDisable->SetActive(false);
    }
};

class StorageSection final : public Section {};

}  // namespace sl
