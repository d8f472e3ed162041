#pragma once

#include <vector>

#include "game/progression/Objective.h"

namespace sl {

enum class ItemType;

// The objectives that follow the tutorial.

/// Counts something up to `target`. The count is saved, and is the description's {0} to the target's {1}.
class CountingObjective : public Objective {
public:
    int target = 1;

    void OnStartObjective() override;

protected:
    void Count();
    /// Packages, not orders.
    void CountDeliveries(ItemType type);

private:
    int count = 0;
};

class CheckoutProcess final : public CountingObjective {
    void OnStartObjective() override;
};

class OrderAProduct final : public CountingObjective {
    void OnStartObjective() override;
};

class OrderFurniture final : public CountingObjective {
public:
    /// Activated at the start. May be null.
    Ref<GameObject> lesson;

private:
    void OnStartObjective() override;
    void Stop() override;
};

class ReachStoreLevelObjective final : public Objective {
public:
    int requiredStoreLevel = 1;

private:
    void OnStartObjective() override;
};

/// Asks for one more of something that is sold by level. With none left to buy, it completes by itself.
class PurchaseObjective : public Objective {
public:
    /// For a player who has bought ahead. Its {0} is the level that puts the next one on sale.
    LocalizedString lockedHint;

    const LocalizedString& Hint() const override;

protected:
    template <class Goods>
    void AwaitPurchase(const std::vector<Goods*>& range);

private:
    int onSaleFrom = 0;
};

class BuyLicense final : public PurchaseObjective {
    void OnStartObjective() override;
};

/// A section of the shop; the stock room's do not count.
class BuySection final : public PurchaseObjective {
    void OnStartObjective() override;
};

class UseGarbageCollection final : public Objective {
    void OnStartObjective() override;
};

class UseHireCashier final : public Objective {
    void OnStartObjective() override;
};

}  // namespace sl
