#pragma once

namespace sl {

class GameObject;

/// The cars that pass the shop.
void BuildTraffic(GameObject& root);

}  // namespace sl
