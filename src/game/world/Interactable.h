#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class Outline;
struct InteractableData;
struct Touch;

// The colours of an outline.
inline constexpr int kAlertColor = 0;
inline constexpr int kRefusedColor = 1;
inline constexpr int kAcceptedColor = 2;

/// How far the player reaches, in metres from the eye.
inline constexpr float kReach = 4;

/// Anything that the player can point at, and tap or hold. The pointer finds it only through a collider on its own
/// object. It has no per-frame hook, so one that stands about costs nothing; a kind that needs one overrides Update.
class Interactable : public Component {
public:
    Event<> tapped, held;
    /// 0 means kReach.
    float overrideRaycastDistance = 0;
    bool tapRequired = true;
    /// A long press is then a hold, and only a short one a tap.
    bool holdRequired = false;
    /// May be null.
    Ref<Outline> outline;
    /// Switched together with `outline`.
    std::vector<Ref<Outline>> outlines;
    /// A second object on the same layer, whose colliders count as this one's for touches.
    Ref<GameObject> linkedObject;

    bool IsDestroyed() const { return gameObject->Doomed(); }
    float PointingRange() const { return overrideRaycastDistance > 0 ? overrideRaycastDistance : kReach; }

    virtual void Highlight(bool isOn, int color = kAcceptedColor);
    /// Run by the player on every frame in which this is pointed at.
    virtual void OnPointed();
    virtual void OnStopPointing();
    virtual void OnTapped();
    virtual void OnHeld();

    /// The object's record of its own kind, filled in afresh. A kind overrides it with `return NewRecord<ItsData>();`.
    /// It is used only with empty hands: the player who tries with full ones is told so.
    virtual bool NeedsEmptyHands() const { return false; }

    virtual std::shared_ptr<InteractableData> Serialize() const;
    // `data` is of the kind that Serialize() makes. An override calls its base first.
    virtual void Serialize(InteractableData&) const {}
    virtual void Deserialize(const InteractableData&) {}

protected:
    // An override of one of these three calls its base first.
    virtual void OnStart() {}
    virtual void OnOnDisable() {}
    virtual void OnOnDestroy() {}
    /// Clears the HUD after a tap or a hold, and starts the cooldown.
    virtual void OnInteracted();
    virtual void ShowHint();
    /// False while the whole scene is being torn down, when there is no HUD or registry left to tidy.
    static bool SceneStands();

    /// The record is kept and written over, so that once the world has been saved a save allocates nothing.
    template <class Data>
    std::shared_ptr<InteractableData> NewRecord() const {
        if (!record) record = std::make_shared<Data>();
        Serialize(*record);
        return record;
    }

private:
    static constexpr int kNoFinger = -1;

    void Start() final { OnStart(); }
    void OnDisable() final { OnOnDisable(); }
    void OnDestroy() final;

    /// False when the interact button plays no part in this frame.
    bool TimeButton();
    void ForgetButton();
    void TimeTouches();
    bool IsUnder(const Touch& touch) const;
    /// A press that has lasted this long is a hold, or a tap, already.
    bool PressDone(float seconds) const;
    /// The hold indicator, for a press that has lasted this long.
    void ShowPress(float seconds);
    /// Shows the progress of a press, and reacts once it has lasted long enough. True when it has.
    bool TimePress(float seconds);
    void ReleaseFinger();

    /// The game time at which the next tap or hold may start.
    double tappedCooldown = 0;
    float holdDeltaTime = 0;
    /// The interact button or key is held, in a press that has not yet been acted on.
    bool buttonPressed = false;
    float holdDeltaTimeTouch = 0;
    /// For how long the captured finger has been moving.
    float stationaryThreshold = 0;
    /// Where the captured finger landed, and whether it moved in the last frame.
    Vec2 landedAt;
    bool fingerMoved = false;
    int fingerID = kNoFinger;
    mutable std::shared_ptr<InteractableData> record;
};

}  // namespace sl
