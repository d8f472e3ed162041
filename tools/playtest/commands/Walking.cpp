/*
 * Walks the player to, or aims them at, a named object or bare coordinates, told apart by the
 * characters of the argument.
 */
#include "playtest/Steering.h"

namespace sl {
namespace {

// `1 -2.5` is a place, while the letters make `Shelf 2` a name. Empty words count as a place.
bool IsPlace(const std::string& words) {
    return words.find_first_not_of("0123456789+-. ") == std::string::npos;
}

const GameObject& Named(const std::string& name) {
    const Ref<GameObject> object = FindInWorld(name);
    if (!object) FailCommand("there is nothing named '" + name + "' in the world");
    return *object;
}

void Walk(Playtest& test, Arguments& args, Json&) {
    const std::string where = args.Rest();
    if (!IsPlace(where)) return WalkUpTo(test, Named(where));
    Arguments place(where);
    // Braces read X before Z; the arguments of a plain call have no set order.
    WalkTo(test, Vec3{place.Real(), 0, place.Real()});
}

void Aim(Playtest& test, Arguments& args, Json&) {
    const std::string what = args.Rest();
    if (!IsPlace(what)) return AimAt(test, MiddleOf(Named(what)));
    Arguments point(what);
    AimAt(test, Vec3{point.Real(), point.Real(), point.Real()});
}

const Command kWalk{"walk", "NAME | X Z", Walk};
const Command kAim{"aim", "NAME | X Y Z", Aim};

}  // namespace
}  // namespace sl
