/*
 * Declares the builder of the level-up screen, which returns its panel.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class LevelUpPanel;

LevelUpPanel& BuildLevelUp(GameObject& root);

}  // namespace sl
