#pragma once

#include "engine/storage/Archive.h"

namespace sl {

/// Which context buttons have shown their first-use lesson.
struct TutorialSaveData {
    bool place = false;
    bool setPrice = false;

    void Fields(Archive& archive) { archive("place", place)("setPrice", setPrice); }
};

}  // namespace sl
