#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Text;
class Toggle;

/// The day's accounts and its tax. It keeps the day's counters itself, and pauses the game while it is up.
class DaySumaryPanel final : public Component {
public:
    Ref<Text> customerText, dayCountText, yesterdayBalanceText, spendingText, revenuesText, taxText, othersText;
    Ref<Text> balanceText, taxHint;
    Ref<Toggle> skipToMorning;
    Ref<GameObject> daySummayCam;

    void StartTracking();
    /// Waives the tax for an ad.
    void FreeTax();
    /// Pays it, into debt if need be.
    void NoThanks() { Settle(true); }

private:
    void OnEnable() override;
    void TrackCash(float amount, bool isOther);
    void OnCashierTableChange();
    void ShowAccounts(int day);
    Routine IE_AutoClose();
    void Settle(bool payTax);
    Routine IE_Close();
    void TidyUp();
    void EnableFirstPersonCam();

    int customer = 0;
    /// `spending` is never above 0. `others` is what ads have earned.
    float spending = 0, revenue = 0, others = 0;
    float yesterdayBalance = 0;
    float tax = 0;
    bool settled = false;
};

}  // namespace sl
