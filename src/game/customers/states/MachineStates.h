#pragma once

#include "game/customers/states/BasicStates.h"

namespace sl {

class NPCMoveToMachine;

/// Drops the machines that are taken or out of order, and says so.
class NPCSearchInteractableMachines final : public NPCSearch {
public:
    Ref<NPCMoveToMachine> moveToMachine;

private:
    void Search() override;
};

class NPCMoveToMachine final : public NPCMove {
public:
    void SetUsingData(const NPC::WantedMachine& data) { wish = data; }
    void EnterState() override;
    void ExitState() override { npc->storeClosed.Unsubscribe(*this); }
    void UpdateState() override;

private:
    void OnMoveSuccess() override;

    NPC::WantedMachine wish{};
};

/// Plays one machine, with a fresh budget for every play. However that ends, the machine is released.
class NPCUseMachine final : public NPCStateBase {
public:
    const Clip *useMachineAnim = nullptr, *win = nullptr, *lose = nullptr, *sadness = nullptr;

    void SetUsingData(const NPC::WantedMachine& data) { wish = data; }
    void InitState(NPC& owner) override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState() override;

private:
    bool MachineWorks() const;
    void InitiateUsing();
    void Done();
    void DecideNextAction();
    void Stop(const char* reason, const Clip* reaction);
    void OnUsingDone();

    NPC::WantedMachine wish{};
    /// The prize of the play in progress.
    float result = 0;
    /// In a row.
    int loseCount = 0;
    int useCount = 0;
};

}  // namespace sl
