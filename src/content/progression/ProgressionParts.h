#pragma once

#include "engine/scene/Component.h"

namespace sl {

// The pieces that BuildProgression puts together.

class ObjectiveManager;
class SceneReferences;

/// A tapping hand, to be spawned under the control that it points at.
void TutorialHand(GameObject& object);
/// Its origin is at the lowest point of its tip.
void TutorialArrowTemplate(GameObject& object);

void BuildObjectiveCard(GameObject& slot, ObjectiveManager& manager);
void BuildCompass(GameObject& layer);
void BuildControlsTutorial(GameObject& root, ObjectiveManager& manager);
void BuildSetPriceTutorial(SceneReferences& refs);
/// Inactive, for the first goal about furniture to start.
GameObject& BuildFurnitureTutorial(SceneReferences& refs);

}  // namespace sl
