#pragma once

#include <vector>

#include "game/progression/Objective.h"

namespace sl {

class Image;
class Text;

/// A journey: its tutorial steps, then its goals.
class ObjectiveConfigs final : public Component {
public:
    std::vector<Ref<Objective>> objectives;
    /// The index of the first goal.
    int lastTutorialObjectiveIndex = 0;
};

/// Runs one objective at a time, shows it on the HUD and saves how far the player has come.
class ObjectiveManager final : public Component {
public:
    std::vector<Ref<ObjectiveConfigs>> journeys;

    /// Both have a UIFadeZoomIn.
    Ref<GameObject> objectivePanel, reminderPanel;
    Ref<Image> splash;
    Ref<Text> objectiveTitle, objectiveText, hintText, reminderText;
    /// Its parent is the badge.
    Ref<Text> energyReward;
    /// For how long a reminder shows, and the pause before the next.
    float activeTime = 8, timerCd = 75;

    /// The one that remote configuration names, or else the first.
    const ObjectiveConfigs& ActiveJourney() const;
    /// Starts the chain on a first launch.
    void InitObjectivePanel();
    /// Takes the chain up on a later one. An unfinished tutorial is skipped, never resumed.
    void LoadObjectiveSave(int currentIndex, int progress);

    /// Null before the chain starts and after it ends.
    Ref<Objective> GetCurrentObjective() const;
    int CurrentIndex() const { return currentObjectiveIndex; }
    bool InTutorial() const;
    int CurrentProgress() const { return currentProgress; }
    void UpdateProgress(int progress);

private:
    void Update() override;

    void Begin(int index, int progress);
    void LoadObjective();
    void Announce();
    void OnObjectiveComplete();
    void Unfollow(Objective& objective);
    void SaveObjective();
    void ShowHint(const LocalizedString& hint);
    void UpdateReminder();

    Ref<const ObjectiveConfigs> journey;
    int currentObjectiveIndex = 0;
    int currentProgress = 0;
    /// What is left of a reminder, or of the pause before one.
    float timer = 0;
    bool isReminderActive = false;
};

}  // namespace sl
