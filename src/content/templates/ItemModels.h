#pragma once

#include <string_view>

namespace sl {

class ItemSO;

/// Gives an item the template and the icon of the model that its catalog entry names. False for an unknown model.
[[nodiscard]] bool DressItem(ItemSO& item, std::string_view model);

}  // namespace sl
