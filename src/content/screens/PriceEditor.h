#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class UIManager;

/// The price editor, on the right of the screen; a face's close-up keeps its subject to the left of it.
void BuildPriceEditor(GameObject& root, UIManager& uiManager);

}  // namespace sl
