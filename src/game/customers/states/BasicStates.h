#pragma once

#include "engine/animation/Animator.h"
#include "game/customers/NPC.h"

namespace sl {

class Collider;

/// One thing that a customer does. Whatever waits for the end of a clip lapses when the next state plays its own.
class NPCStateBase : public Component {
public:
    /// The customer flees a fire from this state.
    bool canPanic = true;
    /// Played on entry; null for a state that chooses its own.
    const Clip* animation = nullptr;

    virtual void InitState(NPC& owner) { npc = owner; }
    virtual void EnterState();
    virtual void ExitState() {}
    virtual void UpdateState() { elpasedTime += Time::Delta(); }

protected:
    bool IsCurrent() const { return npc->GetCurrentState() == this; }
    void Play(const Clip* clip, Callback<> onEnd = {}) { npc->animationPlayer->Play(*clip, std::move(onEnd)); }

    Ref<NPC> npc;
    float elpasedTime = 0;
};

/// Stands still.
class NPCIdle : public NPCStateBase {
public:
    void EnterState() override;
};

/// Walks as near to a place as there is a way, and leaves the store if that takes too long.
class NPCMove : public NPCStateBase {
public:
    Ref<NPCStateBase> nextState;
    float stopDistance = 0.2f;
    float moveTimeLimit = 30;

    /// For the next entry.
    void SetDestination(Vec3 place) { destination = place; }
    void EnterState() override;
    void UpdateState() override;

protected:
    virtual void OnMoveSuccess() { npc->ChangeState(*nextState); }

private:
    Vec3 destination;
};

class NPCRunFromFire final : public NPCMove {
public:
    /// Off during the run, so that a fleeing crowd does not shove the player.
    Ref<Collider> capsuleCollider;

    void EnterState() override;
    void ExitState() override;
};

/// Waits for the fire to end, then goes back to whatever it broke off.
class NPCIdleTerrified final : public NPCIdle {
public:
    void UpdateState() override;
};

class NPCDespawn final : public NPCStateBase {
public:
    void EnterState() override { Destroy(gameObject); }
};

/// Picks the next wish to go after.
class NPCSearch : public NPCIdle {
public:
    /// Played before giving up.
    const Clip* lookingForProduct = nullptr;

    void EnterState() final;

protected:
    virtual void Search() = 0;
    void GiveUp() { Play(lookingForProduct, {*npc, &NPC::MoveToDespawn}); }
};

}  // namespace sl
