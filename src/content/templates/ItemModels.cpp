#include "content/templates/ItemModels.h"

#include <map>

#include "game/core/ItemSO.h"

namespace sl {

bool DressItem(ItemSO& item, std::string_view model) {
    static const std::map<std::string_view, void (*)(ItemSO&)> kModels = {};
    const auto entry = kModels.find(model);
    if (entry != kModels.end()) entry->second(item);
    return entry != kModels.end();
}

}  // namespace sl
