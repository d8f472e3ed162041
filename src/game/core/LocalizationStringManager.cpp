/*
 * Builds the keys for device-specific and numbered texts, and gives access to the shared manager.
 */
#include "game/core/LocalizationStringManager.h"

#include "game/core/SceneReferences.h"
#include "platform/Platform.h"

namespace sl {

LocalizedString ForDevice(const std::string& key) {
    return LocalizedString(Host().device.isDesktop ? key + ".desktop" : key);
}

std::vector<LocalizedString> LocalizationStringManager::Numbered(const char* prefix, int count) {
    std::vector<LocalizedString> list;
    // Numbers start at 1 and follow a dot: "tip" with a count of 3 gives "tip.1", "tip.2" and
    // "tip.3".
    for (int number = 1; number <= count; ++number) list.emplace_back(fmt::format("{}.{}", prefix, number));
    return list;
}

LocalizationStringManager& Strings() {
    return *Refs().localizedStringManager;
}

}  // namespace sl
