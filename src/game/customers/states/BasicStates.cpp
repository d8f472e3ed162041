/*
 * Runs the basic customer states: standing, walking, fleeing, waiting out a fire and starting a
 * search. Entry plays the state's clip and restarts its clock; a walk then steers the agent each
 * frame until it arrives or the clock passes its limit. Derived states build on these steps by
 * calling the base version first.
 */
#include "game/customers/states/BasicStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kTurnRate = 10;
constexpr float kRunningSpeed = 4;

}  // namespace

void NPCStateBase::EnterState() {
    if (animation) Play(animation);
    elpasedTime = 0;
}

void NPCIdle::EnterState() {
    NPCStateBase::EnterState();
    npc->agent->isStopped = true;
}

void NPCMove::EnterState() {
    NPCStateBase::EnterState();
    // A tween left over from an earlier state, such as the squeeze up to the counter, would pull
    // against the agent.
    KillTweens(*transform, Property::Position);
    KillTweens(*transform, Property::Rotation);
    npc->shelfSpot.reset();
    npc->agent->isStopped = false;
    npc->agent->SetDestination(destination);
}

void NPCMove::UpdateState() {
    NPCStateBase::UpdateState();
    const Vec3 heading = Normalized(Flat(npc->agent->Velocity()));
    if (glm::length(Flat(npc->agent->Destination() - transform->Position())) < stopDistance) {
        OnMoveSuccess();
    } else if (elpasedTime > moveTimeLimit) {
        npc->MoveToDespawn();
    } else if (heading != Vec3{}) {
        // At 0.02 s a frame this covers a fifth of the remaining turn; the clamp keeps a frame
        // longer than 0.1 s from overshooting.
        transform->SetRotation(Lerp(transform->Rotation(), LookRotation(heading), Clamp01(Time::Delta() * kTurnRate)));
    }
}

void NPCRunFromFire::EnterState() {
    NPCMove::EnterState();
    capsuleCollider->SetEnabled(false);
    npc->agent->speed = kRunningSpeed;
}

void NPCRunFromFire::ExitState() {
    capsuleCollider->SetEnabled(true);
    npc->agent->speed = NPC::kWalkingSpeed;
}

void NPCIdleTerrified::UpdateState() {
    if (!npc->store->burning.empty()) return;
    // A place in the queue is tested first, so a queued customer returns to it whatever the target
    // type says.
    if (npc->queueIndex != NPC::kNotQueued) {
        npc->MoveToQueueSlot();
    } else if (npc->targetType == TargetType::Machines) {
        npc->OnUsingDone();
    } else {
        npc->OnCollectingDone();
    }
}

void NPCSearch::EnterState() {
    NPCIdle::EnterState();
    if (npc->InDanger()) {
        npc->ChangeState(*npc->idleState);
    } else {
        Search();
    }
}

}  // namespace sl
