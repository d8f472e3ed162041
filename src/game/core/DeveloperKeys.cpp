/*
 * Gates a key press on the cheat button's object being active.
 */
#include "game/core/DeveloperKeys.h"

#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"

namespace sl {

bool DeveloperPressed(Key key) {
    return Scene::Get<Input>().WentDown(key) && Refs().settingManager->cheatBtn->ActiveSelf();
}

}  // namespace sl
