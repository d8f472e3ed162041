/*
 * Adjusts the field of view and the customers' spawn interval from the function keys, and reports
 * each change as a notification. The view keys work for everyone while held; the interval keys act
 * once per press and go through DeveloperPressed.
 */
#include "game/core/PCBuildManager.h"

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"

namespace sl {
namespace {

constexpr float kDegreesPerSecond = 20;
constexpr float kNarrowestView = 60, kWidestView = 120;
constexpr float kShortestInterval = 1, kLongestInterval = 5;
constexpr float kIntervalSpread = 3;

}  // namespace

void PCBuildManager::Update() {
    const Input& input = Scene::Get<Input>();
    // Scaling by the frame time makes the speed independent of the frame rate: from 60 to 120
    // degrees takes 3 seconds.
    if (input.Held(Key::F7)) ChangeFieldOfView(-kDegreesPerSecond * Time::Delta());
    if (input.Held(Key::F8)) ChangeFieldOfView(kDegreesPerSecond * Time::Delta());
    if (DeveloperPressed(Key::F9)) ChangeSpawnInterval(-1);
    if (DeveloperPressed(Key::F10)) ChangeSpawnInterval(1);
}

void PCBuildManager::ChangeFieldOfView(float degrees) {
    const float fov = std::clamp(virtualCamera->fieldOfView + degrees, kNarrowestView, kWidestView);
    // At either limit the clamped value equals the old one, so holding the key there shows no more
    // notifications.
    if (std::exchange(virtualCamera->fieldOfView, fov) == fov) return;
    Refs().uiManager->notification->ShowNotification(fmt::format("Changing FOV to {:.1f}", fov), kWhite, false);
}

void PCBuildManager::ChangeSpawnInterval(float seconds) {
    GameManager& game = *Refs().gameManager;
    const float wanted = game.minSpawnInterval + seconds;
    // Only the limit in the direction of the change applies. A minimum of 5 lowered by 1 gives 4,
    // and the next line makes the maximum 12; raised from 5, it stays at 5 and 15.
    game.minSpawnInterval = seconds < 0 ? std::max(wanted, kShortestInterval) : std::min(wanted, kLongestInterval);
    // Replaces whatever maximum was set before. A wait that GameManager has already drawn runs out
    // unchanged, and the next draw uses the new range.
    game.maxSpawnInterval = kIntervalSpread * game.minSpawnInterval;
    Refs().uiManager->notification->ShowNotification(
        fmt::format("{} NPC interval: Min {}s / Max {}s", seconds < 0 ? "Reduced" : "Increased", game.minSpawnInterval,
                    game.maxSpawnInterval),
        kWhite);
}

}  // namespace sl
