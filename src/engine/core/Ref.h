#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Recycler.h"

namespace sl {

/// Names one Object for as long as it lives, and never another after it.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool Alive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point at. Objects belong to the game's thread. As they come and go all through play
/// (customers, units, cars and their parts), their memory is recycled; a Ref still never names the next one.
class Object : public Recycled {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// How many objects exist; a leak shows as a count that grows.
    static size_t LiveCount();

private:
    friend struct ObjectId;
    static inline std::vector<uint32_t> generations;

    ObjectId id;
};

inline bool ObjectId::Alive() const {
    return generation != 0 && Object::generations[slot] == generation;
}

[[noreturn]] void ThrowNullRef();

/// A reference that reads as null once its target is gone. Following a null one throws.
/// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), id(object ? object->Id() : ObjectId{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return id.Alive() ? target : nullptr; }
    explicit operator bool() const { return id.Alive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id.Alive()) ThrowNullRef();
        return target;
    }

    /// Null unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    ObjectId id;
};

}  // namespace sl
