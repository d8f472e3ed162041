#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// What a fire asks of the thing that it burns on.
class IBurnable {
public:
    /// On every frame of the fire.
    virtual void Burn() = 0;
    virtual void Extinguish() = 0;
    virtual bool IsBurning() const = 0;
    virtual Ref<GameObject> GetObject() const = 0;
    /// Tells the stores that the fire has raised the alarm, or is over.
    virtual void OnFireAlert(bool alert) = 0;

protected:
    ~IBurnable() = default;
};

}  // namespace sl
