/*
 * Gathers the localized texts in one component, so that code elsewhere names a member instead of
 * repeating a key. The members are filled by their default initializers when the component is
 * constructed: most from a fixed key, the hints through ForDevice, and the two lists through
 * Numbered. Strings() then reaches the instance held by the scene references, as LoadingPanel does
 * when it picks a tip. A new text needs a member here and an entry under the same key among the
 * texts.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace sl {

/// The text under `key` for a touch screen, or the one under `key` + ".desktop" for mouse and keys.
LocalizedString ForDevice(const std::string& key);

/// Every text that the rules themselves show.
class LocalizationStringManager final : public Component {
public:
    // Context buttons.
    LocalizedString throwString{"throwString"};
    LocalizedString openString{"openString"};
    LocalizedString closeString{"closeString"};
    LocalizedString leaveString{"leaveString"};
    LocalizedString placeString{"placeString"};
    LocalizedString takeString{"takeString"};
    LocalizedString setPriceString{"setPriceString"};
    LocalizedString rotate45String{"rotate45String"};
    LocalizedString rotate5String{"rotate5String"};
    LocalizedString deposit{"deposit"};
    LocalizedString withdraw{"withdraw"};
    LocalizedString put{"put"};
    LocalizedString deliver{"deliver"};
    LocalizedString clean{"clean"};

    // Toasts.
    LocalizedString storeNameEmpty{"storeNameEmpty"};
    LocalizedString itemRecycled{"itemRecycled"};
    LocalizedString notEnoughMoney{"notEnoughMoney"};
    // The quoted key is what finds the text, so its spelling has to agree with the stored texts
    // letter for letter. Renaming the member does not affect the lookup; changing the key does.
    LocalizedString licenseAccquired{"licenseAccquired"};
    LocalizedString cartCleared{"cartCleared"};
    LocalizedString cartEmpty{"cartEmpty"};
    LocalizedString orderComplete{"orderComplete"};
    LocalizedString itemAdded{"itemAdded"};
    LocalizedString sectionOpened{"sectionOpened"};
    LocalizedString alreadyHaveCashier{"alreadyHaveCashier"};
    LocalizedString checkoutComplete{"checkoutComplete"};
    LocalizedString paymentIncorrect{"paymentIncorrect"};
    LocalizedString servicePurchased{"servicePurchased"};
    LocalizedString notEnoughEnergy{"notEnoughEnergy"};
    LocalizedString requireHigherStoreLevel{"requireHigherStoreLevel"};
    LocalizedString boxSizeIncorrect{"boxSizeIncorrect"};
    LocalizedString boxIsEmpty{"boxIsEmpty"};
    LocalizedString noRackSlotFound{"noRackSlotFound"};
    LocalizedString productTypeDoesntMatch{"productTypeDoesntMatch"};
    LocalizedString boxIsFull{"boxIsFull"};
    LocalizedString doorIsLocked{"doorIsLocked"};
    LocalizedString syntaxError{"syntaxError"};
    LocalizedString canOnlyDisplayIn{"canOnlyDisplayIn"};
    LocalizedString displayFull{"displayFull"};
    LocalizedString packageDelivered{"packageDelivered"};
    LocalizedString cantThrowHere{"cantThrowHere"};
    /// The lessons' reminder, also said when the player tries something that needs empty hands.
    LocalizedString putDownFirst{"objective.carrying"};
    LocalizedString featureComingSoon{"featureComingSoon"};
    LocalizedString inputIncorrect{"inputIncorrect"};
    LocalizedString alreadyClaimed{"alreadyClaimed"};
    LocalizedString pleaseCombackLater{"pleaseCombackLater"};
    LocalizedString giftBoxAppeared{"giftBoxAppeared"};
    LocalizedString cashDeposited{"cashDeposited"};
    LocalizedString cashWithdrawn{"cashWithdrawn"};
    LocalizedString noCashierTable{"noCashierTable"};
    LocalizedString cantPickTable{"cantPickTable"};
    LocalizedString rewardAdsNotReady{"rewardAdsNotReady"};
    LocalizedString packageReceived{"packageReceived"};
    LocalizedString packageIncorrect{"packageIncorrect"};
    LocalizedString shipmentCompleted{"shipmentCompleted"};
    LocalizedString timeForAdBreak{"timeForAdBreak"};
    LocalizedString decorUnlocked{"decorUnlocked"};
    LocalizedString customerSelected{"customerSelected"};

    // Hints, which have a second wording for mouse and keys.
    LocalizedString interactableString = ForDevice("interactableString");
    // ForDevice runs while the component is being constructed, so the host's device data must be
    // set by then, and the wording does not switch afterwards. On a desktop this one uses
    // "pickableString.desktop", elsewhere "pickableString".
    LocalizedString pickableString = ForDevice("pickableString");
    LocalizedString placeableString = ForDevice("placeableString");
    LocalizedString checkoutString = ForDevice("checkoutString");
    LocalizedString pcString = ForDevice("pcString");
    LocalizedString storeNameString = ForDevice("storeNameString");
    LocalizedString doorOpenString = ForDevice("doorOpenString");
    LocalizedString doorCloseString = ForDevice("doorCloseString");
    LocalizedString shipperHint = ForDevice("shipperHint");

    // The HUD.
    LocalizedString itemBoxCount{"itemBoxCount"};
    LocalizedString cleanState{"cleanState"};
    LocalizedString fairlyDirtyState{"fairlyDirtyState"};
    LocalizedString dirtyState{"dirtyState"};
    LocalizedString veryDirtyState{"veryDirtyState"};
    LocalizedString onFireState{"onFireState"};

    // The rating prompt.
    LocalizedString ratingTitle{"ratingTitle"};
    LocalizedString ratingDes{"ratingDes"};
    LocalizedString feedBackTitle{"feedBackTitle"};
    LocalizedString feedBackDes{"feedBackDes"};
    LocalizedString awesomeTitle{"awesomeTitle"};
    LocalizedString awesomeDes{"awesomeDes"};

    // Lists, panels and lessons.
    LocalizedString noItem{"noItem"};
    LocalizedString requireStoreLevel{"requireStoreLevel"};
    LocalizedString requireSection{"requireSection"};
    LocalizedString level{"level"};
    LocalizedString require{"require"};
    LocalizedString growthTitle{"growthTitle"};
    LocalizedString storageTitle{"storageTitle"};
    LocalizedString tax{"tax"};
    LocalizedString objectiveTitle{"objectiveTitle"};
    LocalizedString reminderTitle{"reminderTitle"};
    // These three keys have no dot before the number, so they could not be made by Numbered, which
    // would give "shipmentTut.1".
    LocalizedString shipmentTut1{"shipmentTut1"};
    LocalizedString shipmentTut2{"shipmentTut2"};
    LocalizedString shipmentTut3{"shipmentTut3"};
    // The count must match the texts that exist, here "reminder.1" to "reminder.6". Adding a
    // seventh text has no effect until the count is raised.
    std::vector<LocalizedString> reminderStringList = Numbered("reminder", 6);
    // LoadingPanel picks one of these at random, so the list must not be empty and a number
    // without a text could come up as a tip.
    std::vector<LocalizedString> loadingTips = Numbered("tip", 12);

private:
    // Static, because it runs in the member initializers above, while the object is still being
    // built, and needs nothing from it. They may use it before its declaration, since default
    // member initializers see the whole class.
    static std::vector<LocalizedString> Numbered(const char* prefix, int count);
};

// Goes through the scene references on each call and dereferences the result, so it can be used
// only once those are set up.
LocalizationStringManager& Strings();

}  // namespace sl
