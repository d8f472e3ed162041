#pragma once

#include "content/models/people/PersonClips.h"
#include "content/models/people/PersonLook.h"
#include "engine/animation/Animator.h"

namespace sl {

/// Makes `object` a person, standing idle on its origin and facing +Z, who has no body until AddBody gives it one.
Animator& AddRig(GameObject& object);
/// Draws `look` on `object`, which is the rig's own or a child of it. A rig may have several, of which one is shown.
void AddBody(GameObject& object, Animator& rig, const PersonLook& look);
/// Sculpts the look's bodies now, rather than when the first to wear it comes.
void PrepareBody(const PersonLook& look);
/// Makes every clip now, rather than on first use.
void PrepareClips();
/// A rig with one body, scaled to the look's height.
Animator& AddPerson(GameObject& object, const PersonLook& look);

/// A child that stays in the right hand. At rest the fingers point down its -Y and the thumb along its +Z.
Transform& AddHandSocket(Animator& rig);
/// A child that hangs upright from the left hand.
Transform& AddBagSocket(Animator& rig);

}  // namespace sl
