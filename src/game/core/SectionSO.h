#pragma once

#include "engine/text/LocalizedString.h"
#include "game/core/Asset.h"

namespace sl {

/// One more room for the shop or its stock room.
class SectionSO final : public Asset {
public:
    /// Also its preference key.
    std::string sectionName;
    float price = 0;
    int requiredLevel = 0;
    SectionSO* requiredSection = nullptr;
    LocalizedString des;
    bool isStorage = false;
};

}  // namespace sl
