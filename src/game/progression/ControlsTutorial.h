#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// The very first launch: greets the player, has the store named, teaches looking and walking, and starts the
/// objectives. On any other launch it removes itself.
class ControlsTutorial final : public Component {
public:
    /// These three have a UIFadeZoomIn.
    Ref<GameObject> greeting, lookTut, moveTut;
    /// Draws the eye to the first objective, and holds the controls until it is put away.
    Ref<GameObject> tutorialForce;

    void GreetingDone();

private:
    enum class Step { Greeting, Name, Look, Move };

    void Start() override { StartRoutine(IE_Start()); }
    void Update() override;
    Routine IE_Start();
    void SetNameDone();
    void Advance(Step next);
    /// True once `input` has been in use for long enough, in however many bursts.
    bool Practised(Vec2 input);

    Step step = Step::Greeting;
    float practiceTime = 0;
};

/// While its object is active, the objective's card stands above the mask with a border round it.
class ObjectiveSpotlight final : public Component {
public:
    Ref<GameObject> card, tutorialBorder;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Component> lift;
};

}  // namespace sl
