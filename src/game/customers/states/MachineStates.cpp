/*
 * Sends a customer to the machines on the wish list and plays them one after another. The search
 * hands the first usable wish to the walk, the walk hands it to the play state, and both must
 * receive it before they are entered. While playing, clip cues and clip ends drive the loop: a
 * play starts, the done cue settles it, and the reaction's end decides on another. Each frame also
 * checks that the machine still works.
 */
#include "game/customers/states/MachineStates.h"

#include "engine/scene/Scene.h"
#include "game/core/ItemSO.h"
#include "game/customers/CustomerCues.h"
#include "game/customers/CustomerInteractableMachine.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr int kSmallestBudget = 10;
constexpr int kBudgetPerLevel = 100;
constexpr int kLossesToGiveUp = 3;
constexpr char kOutOfOrder[] = "The machine is not working!";

bool IsFree(Ref<CustomerInteractableMachine> machine, const StoreProperties& store) {
    const auto& listed = store.GetInteractableMachines();
    // The reference is tested before anything is read through it, as a wish can outlast its
    // machine.
    return machine && machine->isStationary && machine->canUse &&
           std::find(listed.begin(), listed.end(), machine) != listed.end();
}

}  // namespace

void NPCSearchInteractableMachines::Search() {
    std::erase_if(npc->wantedMachines, [this](const NPC::WantedMachine& wish) {
        if (IsFree(wish.machine, *npc->store)) return false;
        npc->Speak("I can't find " + wish.itemData->itemName + " here.");
        return true;
    });
    if (npc->wantedMachines.empty()) return GiveUp();
    moveToMachine->SetUsingData(npc->wantedMachines.front());
    npc->ChangeState(*moveToMachine);
}

void NPCMoveToMachine::EnterState() {
    // The place has to be set first, because the base entry passes it to the agent.
    SetDestination(wish.machine->interactionPos->Position());
    npc->storeClosed.Subscribe(*this, [this] { npc->MoveToDespawn(); });
    NPCMove::EnterState();
}

void NPCMoveToMachine::UpdateState() {
    if (IsFree(wish.machine, *npc->store)) {
        NPCMove::UpdateState();
    } else {
        // Someone else may take the machine during the walk. The search then drops this wish, says
        // so and tries the next one.
        npc->ChangeState(*npc->searchMachineState);
    }
}

void NPCMoveToMachine::OnMoveSuccess() {
    nextState.As<NPCUseMachine>()->SetUsingData(wish);
    NPCMove::OnMoveSuccess();
}

void NPCUseMachine::InitState(NPC& owner) {
    NPCStateBase::InitState(owner);
    owner.animationPlayer->On(cue::kDone, {*this, &NPCUseMachine::Done});
}

void NPCUseMachine::EnterState() {
    NPCStateBase::EnterState();
    loseCount = useCount = 0;
    InitiateUsing();
}

void NPCUseMachine::ExitState() {
    // Clearing the reference while releasing means the machine is let go once, and each entry
    // needs a new SetUsingData.
    if (const auto machine = std::exchange(wish.machine, nullptr)) machine->StopUsing();
}

void NPCUseMachine::UpdateState() {
    NPCStateBase::UpdateState();
    if (MachineWorks()) return;
    OnUsingDone();
    npc->Speak(kOutOfOrder);
}

bool NPCUseMachine::MachineWorks() const {
    return wish.machine && wish.machine->canUse;
}

void NPCUseMachine::InitiateUsing() {
    if (!MachineWorks()) return Stop(kOutOfOrder, lose);
    CustomerInteractableMachine& machine = *wish.machine;
    // The upper bound grows with the upgrade level: below 100 at level 0, below 300 at level 2.
    const auto budget = float(Random().Range(kSmallestBudget, (machine.upgradeLevel + 1) * kBudgetPerLevel));
    if (machine.cost > budget) return Stop("I don't have enough money!", lose);
    npc->TurnTo(machine.transform->Position());
    Play(useMachineAnim);
    // With a cost of 20 and maxUseDeposit 5, a budget of 60 stakes 20 to 60 and one of 250 stakes
    // 20 to 100. The budget test above keeps the lower bound from passing the budget. The prize is
    // known now but is held back until the done cue.
    result = machine.Use(Random().Range(machine.cost, std::min(budget, machine.cost * machine.maxUseDeposit)));
}

void NPCUseMachine::Done() {
    ++useCount;
    const bool won = result > 0;
    // A win starts the count again: after lose, lose, win, lose it stands at 1. The third loss in
    // a row ends the visit in place of the usual reaction.
    loseCount = won ? 0 : loseCount + 1;
    if (loseCount == kLossesToGiveUp) return Stop("I'm so unlucky! I will not play this anymore!", sadness);
    npc->Speak(won ? "Horray!!!" : "Ah, unlucky!");
    Play(won ? win : lose, {*this, &NPCUseMachine::DecideNextAction});
    // The machine may have burnt down earlier in this frame.
    if (won && wish.machine) wish.machine->WithdrawPrize(result);
}

void NPCUseMachine::DecideNextAction() {
    // A fire ends the visit after the current reaction, even with plays left.
    if (useCount < wish.plays && npc->store->burning.empty()) {
        InitiateUsing();
    } else {
        OnUsingDone();
    }
}

void NPCUseMachine::Stop(const char* reason, const Clip* reaction) {
    npc->Speak(reason);
    Play(reaction, {*this, &NPCUseMachine::OnUsingDone});
}

void NPCUseMachine::OnUsingDone() {
    // The wish goes before the customer moves on, because ExitState clears the reference compared
    // here.
    std::erase_if(npc->wantedMachines,
                  [this](const NPC::WantedMachine& other) { return other.machine == wish.machine; });
    npc->OnUsingDone();
}

}  // namespace sl
