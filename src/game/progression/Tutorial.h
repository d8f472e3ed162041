#pragma once

#include "game/progression/Objective.h"

namespace sl {

class Interactable;
class Rect;
class StoreProperties;

/// An objective that teaches one action, on the first launch only.
class Tutorial : public Objective {
public:
    void OnStartObjective() override;

protected:
    /// The one that the player is in, or else the main one.
    static StoreProperties& Store();
};

/// A step about something in the world, which an arrow hangs over. The arrow follows it wherever it is put, and
/// hides while it is carried.
class ObjectTurorial : public Tutorial {
public:
    Ref<GameObject> targetObject;
    Template arrowTemplate;
    /// Set on a step that needs empty hands, and shown while they are full.
    LocalizedString carryingHint;

    /// Null or inactive while there is nothing to point at.
    Ref<GameObject> Arrow() const { return arrow; }
    /// What the arrow hangs over. Asked on every frame.
    virtual Ref<GameObject> Target() const { return targetObject; }

    void OnStartObjective() override;
    void OnUpdateObjective() override;
    void Stop() override;
    const LocalizedString& Hint() const override;

protected:
    /// From the target to the arrow's tip.
    virtual Vec3 Offset(const GameObject& target) const;

private:
    Ref<GameObject> arrow;
};

/// Done by tapping the target, or whatever has replaced it.
class InteractableObjectTapTutorial : public ObjectTurorial {
public:
    void OnUpdateObjective() override;

protected:
    /// What is to be tapped, which the arrow may leave for what has to be done first.
    virtual Ref<GameObject> TapTarget() const { return Target(); }

private:
    Ref<Interactable> followed;
};

/// Faces the camera and bobs, pointing down at its parent's place.
class TutorialArrow final : public Component {
public:
    /// From its tip up to its tail.
    float length = 0;

    /// Where its tip and its tail are drawn while its parent has that scale.
    std::pair<Vec3, Vec3> Ends(float scale) const;

private:
    void Start() override;
    void LateUpdate() override;

    float originalY = 0;
    double startedAt = 0;
};

/// On the HUD: shows which way to turn while the current step's arrow is out of view, and marks it while it is far
/// away, where it is small and may be behind a wall.
class ArrowCompass final : public Component {
public:
    /// What of the interface, at least this large, hides the arrow. Smaller boxes, such as the hint's pill and the
    /// pointer's dot, leave it to be seen round them.
    static constexpr Vec2 kCover{64, 64};

    /// A lesson's mask, or a dialog's backdrop, spans the view: the player is to look at what it holds, and neither
    /// the arrow nor the needle may lead the eye elsewhere.
    static bool Masked();

    /// Turns about the middle of the screen. At rest it points to the right.
    Ref<GameObject> needle;
    /// Anchored to the bottom left of the screen.
    Ref<Rect> marker;

private:
    void LateUpdate() override;
};

}  // namespace sl
