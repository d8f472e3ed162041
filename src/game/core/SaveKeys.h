#pragma once

#include <string>
#include <string_view>

namespace sl::saveKey {

// The preference keys that SaveManager owns. Saves in players' hands depend on every spelling.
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

inline constexpr std::string_view kFixed[] = {
    kDataConverted,     kFirstSession, kMoney,     kEnergy, kStoreLevel,     kExp, kDay, kStoreName, kObjectiveIndex,
    kObjectiveProgress, kSettings,     kTutorials, kWorld,  kUnreadableWorld};

/// Followed by the date, as is each gift's name.
inline constexpr char kOnlineGiftTime[] = "OnlineGiftOnlineTime";

inline std::string FirstSessionOf(const std::string& version) {
    return "FirstSessionThisVersion" + version;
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

}  // namespace sl::saveKey
