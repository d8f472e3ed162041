#pragma once

#include "engine/core/Event.h"

namespace sl {

/// A value that tells its listeners whenever it is written.
template <class T>
class SharedVariable {
public:
    explicit SharedVariable(T defaultValue = {}) : value(defaultValue) {}

    Event<T> OnValueChanged;

    T Value() const { return value; }
    void SetValue(T newValue) {
        value = newValue;
        OnValueChanged.Raise(value);
    }

private:
    T value;
};

using FloatVariable = SharedVariable<float>;

}  // namespace sl
