/*
 * Reports the state of the game with a hash that makes two runs easy to compare, and runs the
 * registered invariants. Other files add their fields and rules through StateFields and Invariant.
 */
#include <fmt/core.h>

#include "playtest/Playtest.h"

namespace sl {
namespace {

/// FNV-1a.
class Hash {
public:
    void AddBytes(std::string_view bytes) {
        // The unsigned type keeps bytes above 127 from being sign-extended, and the product wraps
        // modulo 2^64 as the algorithm needs.
        for (unsigned char byte : bytes) value = (value ^ byte) * 0x100000001B3;
    }
    void Add(const std::string& text) { AddBytes(text); }
    // Hashes raw memory, so a type with padding or pointers could give different hashes for equal
    // values. Strings fail the constraint and take the overload above.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Add(const T& plain) { AddBytes({reinterpret_cast<const char*>(&plain), sizeof plain}); }

    std::string Text() const { return fmt::format("{:016x}", value); }

private:
    uint64_t value = 0xCBF29CE484222325;
};

template <class Fn>
void ForEachObject(const GameObject& object, const Fn& visit) {
    // Parents come before their children, so the hash depends on the order of siblings too.
    visit(object);
    for (const GameObject* child : object.Children()) ForEachObject(*child, visit);
}

void ReportState(Playtest&, Arguments&, Json& answer) {
    answer.Set("frame", Time::Frame());
    for (const StateFields* fields : StateFields::All()) fields->add(answer);

    Hash hash;
    // Taken once all fields are in and before "hash" is set, so it covers every reported field but
    // not itself.
    hash.Add(answer.Dump());
    hash.Add(Random().State());
    hash.Add(Time::Now());
    for (const auto& [key, value] : Prefs().All()) {
        hash.Add(key);
        std::visit([&](const auto& held) { hash.Add(held); }, value);
    }
    ForEachObject(Scene::Current().Root(), [&](const GameObject& object) {
        hash.Add(object.name);
        hash.Add(object.ActiveSelf());
        hash.Add(object.transform->LocalPosition());
        hash.Add(object.transform->LocalRotation());
        hash.Add(object.transform->LocalScale());
    });
    answer.Set("hash", hash.Text());
}

void CheckPositions() {
    ForEachObject(Scene::Current().Root(), [](const GameObject& object) {
        if (!IsFinite(object.transform->LocalPosition())) FailCommand(object.Path() + " is at no finite position");
    });
}

void CheckInvariants(Playtest&, Arguments&, Json&) {
    for (const Invariant* invariant : Invariant::All()) invariant->check();
}

const Command kState{"state", "", ReportState};
const Command kCheck{"check", "", CheckInvariants};
const Invariant kPositions{CheckPositions};

}  // namespace
}  // namespace sl
