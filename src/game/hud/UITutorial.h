#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sl {

/// The sort order of a control that a tutorial has lifted above its mask.
inline constexpr int kLiftedOrder = 100;

/// A tutorial that is shown until it has been completed once. A completed one destroys its object.
class UITutorial : public Component {
public:
    /// The preference that remembers it.
    std::string key;

    virtual void Complete();

protected:
    /// On the first frame, unless it was completed before.
    virtual void Init() {}

private:
    void Awake() override;
    void Start() override;
};

/// Lifts one element above a tutorial's mask, and reports the first time that it is used.
class UIInteractionTutorial final : public Component {
public:
    bool lastStep = false;
    /// Is given `lastStep`.
    Callback<bool> onComplete;

    void Init();
    /// Puts the element back among its siblings.
    void CleanUp();

private:
    void Start() override;
    void OnComplete();

    Ref<Component> lift;
    bool completed = false;
};

}  // namespace sl
