#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The screens of the built-in services: the consent form, the house ads and the system's toast.
void BuildBuiltInScreens(GameObject& root);

}  // namespace sl
