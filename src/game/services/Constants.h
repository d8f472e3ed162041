/*
 * Gathers the names under which ads are requested and reported, with two queries about the present
 * state. Interstitial names reach the reports as written, while ShowRewardVideo adds a suffix to
 * the rewarded ones. Changing a string therefore changes what analytics and attribution receive.
 */
#pragma once

namespace sl {

struct Constants {
    // Where a rewarded ad is asked for.
    static constexpr char RW_GetSlotMachine[] = "RW_GetSlotMachine";
    static constexpr char RW_SpeedUp[] = "RW_SpeedUp";
    static constexpr char RW_FreeCash[] = "RW_FreeCash";
    static constexpr char RW_FreeEnergy[] = "RW_FreeEnergy";
    static constexpr char RW_Voucher[] = "RW_Voucher";
    static constexpr char RW_RewardedItemBox[] = "RW_RewardedItemBox";
    static constexpr char RW_ChangeStoreName[] = "RW_ChangeStoreName";
    static constexpr char RW_FreeTax[] = "RW_FreeTax";
    static constexpr char RW_Decor[] = "RW_Decor";
    static constexpr char RW_SpeedupDelivery[] = "RW_SpeedupDelivery";
    static constexpr char RW_LevelUpx2[] = "RW_LevelUpx2";
    static constexpr char RW_ClaimX2OnlineGift[] = "RW_ClaimX2OnlineGift";
    static constexpr char RW_HireCashierOutside[] = "RW_HireCashierOutside";

    // Where an interstitial is asked for.
    static constexpr char FA_CompleteCheckout[] = "FA_CompleteCheckout";
    // Used by AdBreak after its pause.
    static constexpr char FA_LeaveCheckout[] = "FA_LeaveCheckout";
    static constexpr char FA_LeavePC[] = "FA_LeavePC";
    static constexpr char FA_CloseSetting[] = "FA_CloseSetting";
    static constexpr char FA_OpenCloseStore[] = "FA_OpenCloseStore";
    // Used by AdBreakManager when its countdown has run out.
    static constexpr char FA_AdBreak[] = "FA_AdBreak";

    // Shown as a toast when a rewarded ad is asked for and none can be shown.
    static constexpr char NO_INTERNET[] = "No internet connection!";

    // Preference keys.
    static constexpr char CPA_COUNT_FULLADS[] = "force_ads_";
    static constexpr char CPA_COUNT_REWARDADS[] = "reward_ads_";

    /// Interstitials and the banner are off. Rewarded ads stay on offer.
    static bool NoAds();
    // Reads the device's state on each call.
    static bool CheckInternet();
};

}  // namespace sl
