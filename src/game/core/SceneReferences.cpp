#include "game/core/SceneReferences.h"

#include "platform/Platform.h"

namespace sl {
namespace {

/// Until the settings have loaded.
constexpr int kStartingFrameRate = 60;

}  // namespace

void SceneReferences::Awake() {
    if (PublishFirst(*this)) Host().targetFrameRate = kStartingFrameRate;
}

}  // namespace sl
