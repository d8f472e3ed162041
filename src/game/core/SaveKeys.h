#pragma once

#include <string>
#include <string_view>

namespace sl::saveKey {

// The game's own preference keys. Saves in players' hands depend on every spelling. List a new one in IsReserved too.
inline constexpr std::string_view kDataConverted = "DataConverted";
inline constexpr std::string_view kFirstSession = "FirstSession";
inline constexpr std::string_view kMoney = "Money";
inline constexpr std::string_view kEnergy = "Energy";
inline constexpr std::string_view kStoreLevel = "StoreLevel";
inline constexpr std::string_view kExp = "Exp";
inline constexpr std::string_view kDay = "Day";
inline constexpr std::string_view kStoreName = "StoreName";
inline constexpr std::string_view kObjectiveIndex = "ObjectiveIndex";
inline constexpr std::string_view kObjectiveProgress = "ObjectiveProgress";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kTutorials = "Tutorials";
inline constexpr std::string_view kWorld = "WorldSaveDataPlayerPrefs";
inline constexpr std::string_view kUnreadableWorld = "WorldSaveDataUnreadable";
inline constexpr std::string_view kSetPriceTutorial = "SetPriceTutorial";
inline constexpr std::string_view kFurnitureOrderTutorial = "FurnitureOrderTutorial";
inline constexpr std::string_view kConsent = "CMP";
inline constexpr std::string_view kActiveDays = "days";
inline constexpr std::string_view kSessions = "sessions";
inline constexpr std::string_view kTodaySession = "todaySession";
inline constexpr std::string_view kLastSessionDay = "last_Session_Day";

/// Followed by the date, as is each gift's name.
inline constexpr char kOnlineGiftTime[] = "OnlineGiftOnlineTime";

inline std::string FirstSessionOf(const std::string& version) {
    return "FirstSessionThisVersion" + version;
}
inline std::string LaunchMilestoneSent(const std::string& launch) {
    return launch + "SessionSended";
}
inline std::string PriceWasSet(const std::string& product) {
    return product + "_SetPriced";
}
inline std::string Storage(const std::string& section) {
    return "Storage " + section;
}
/// Written by older versions only.
inline std::string OldSection(const std::string& section) {
    return "Section " + section;
}

/// Whether the game keeps something of its own under `key`, so that no entry of the catalog may be saved there.
bool IsReserved(std::string_view key);

}  // namespace sl::saveKey
