#pragma once

#include <vector>

#include "engine/animation/Animator.h"

namespace sl {

class CashierTable;
class Text;

/// Dresses a member of staff in one of the uniforms. A body is only built once there is someone to show.
class Wardrobe final : public Component {
public:
    /// Each builds a body, as a child of this object.
    std::vector<Template> visuals;

    /// An index from a save may be anything; the nearest uniform is worn.
    void Wear(int index);
    int Worn() const { return worn; }

private:
    void OnEnable() override { Wear(worn); }

    int worn = 0;
    Ref<GameObject> body;
};

/// A table's hired cashier, who works while its object is active, and finishes a sale from wherever that has got to.
class CashierNPC final : public Component {
public:
    Ref<CashierTable> cashierTable;
    /// Its object is all that is seen of the cashier.
    Ref<Wardrobe> wardrobe;
    Ref<Animator> animator;
    const Clip *idleAnim = nullptr, *scanAnim = nullptr, *handMoneyAnim = nullptr;
    Ref<Text> headText;

    void ShowTimeLeft(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCustomerReady() { StartRoutine(IE_Checkout()); }
    void StandBy();
    Routine IE_Checkout();
    Routine IE_TakeTender();
};

}  // namespace sl
