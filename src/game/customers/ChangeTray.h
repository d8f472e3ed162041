#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class TillScreen;

/// The change that has been counted out on a counter.
class ChangeTray final : public Component {
public:
    struct Denomination {
        float value;
        /// Upright, and face up once pitched forward.
        Template object;
    };

    std::vector<Denomination> denominations;
    /// The drawer, and the dish.
    Ref<Transform> cashSpawnPos, cashDisplacePos;
    Ref<TillScreen> screen;

    /// To the cent.
    float Given() const;
    bool HasMoney() const;
    bool CanUndo() const { return !pieces.empty(); }
    /// Everything is on its way back; meanwhile nothing is given, undone or settled.
    bool Resetting() const { return resetting.Running(); }

    /// Any amount is one piece; one that is no denomination looks like a common bill or coin.
    void UpdateMoney(float amount);
    void UndoGiveMoney();
    void ResetGiveMoney();
    /// The change is gone at once, as when the customer takes it.
    void Clear();

private:
    struct Piece {
        float amount;
        /// Null for an amount of nothing, or less.
        Ref<GameObject> object;
        /// Which of the denominations it looks like.
        size_t kind = 0;
    };

    void Awake() override { putAway.resize(denominations.size()); }
    Ref<GameObject> PutDown(float amount, size_t kind);
    /// Money that was put away is taken out again as it was first made.
    Ref<GameObject> TakeOut(size_t kind);
    void PutAway(const Piece& piece);
    void PutAwayFirstReturning();
    void TakeBack();
    void PlaySoundOf(float amount) const;
    Routine IE_ResetGiveMoney();

    RecycledVector<Piece> pieces;
    /// Taken back, and on the way to the drawer.
    RecycledVector<Piece> returning;
    /// By denomination: money taken back into the drawer, switched off.
    std::vector<RecycledVector<Ref<GameObject>>> putAway;
    RoutineHandle resetting;
};

}  // namespace sl
