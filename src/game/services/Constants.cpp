/*
 * NoAds answers false until the scene's references and game manager exist, so it can be asked
 * during startup.
 */
#include "game/services/Constants.h"

#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "platform/Platform.h"

namespace sl {

bool Constants::NoAds() {
    return SceneReferences::instance && Refs().gameManager && Refs().gameManager->NoAds();
}

bool Constants::CheckInternet() {
    return Host().device.reachable;
}

}  // namespace sl
