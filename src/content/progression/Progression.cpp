/*
 * Builds the objective system under one object and then writes two alternative journeys into it,
 * each an ordered list of lessons followed by goals. Journey is a short-lived builder: its chained
 * calls add components to a child of the manager, and those outlive it. The order of the calls is
 * the order of the objectives. Lesson methods go through Step, which also advances the index of
 * the last tutorial objective, while goals go through Add alone. The card, compass and lessons are
 * built before the journeys, which need the manager and the furniture lesson.
 */
#include "content/progression/Progression.h"

#include "content/level/Layout.h"
#include "content/progression/ProgressionParts.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/core/DataImporterExporter.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/Goals.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/ShopSteps.h"
#include "game/progression/StockingSteps.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreProperties.h"

namespace sl {

namespace {

/// Just inside the door, in sight of the pavement.
constexpr layout::Spot kStarterCarton{{0.7f, 0.3f, 6}, 160};

// Shared by five lessons: pickUp, price, computer, order and openStore.
constexpr char kCarryingHint[] = "objective.carrying";

DeliveryGuide ToTheDelivery() {
    return {.fetchHint = "objective.delivery.fetch", .stockHint = "objective.delivery.stock"};
}

/// Writes a journey down, one objective after another.
class Journey {
public:
    // Registers its configs with the manager at once, so the order in which journeys are
    // constructed is their order in manager.journeys.
    Journey(ObjectiveManager& manager, SceneReferences& references, GameObject& furnitureLesson)
        : refs(references),
          lesson(furnitureLesson),
          configs(manager.gameObject->AddChild("Journey").Add<ObjectiveConfigs>()) {
        manager.journeys.push_back(configs);
    }

    /// From an empty room to a full, priced shelf.
    Journey& LearnStocking() {
        // All six steps are made before any is wired, because earlier steps point at later ones:
        // props needs stock and price, and pickUp needs open.
        auto& props = Step<SpawnStartingProps>("welcome");
        auto& pickUp = Step<PickUpItemBoxTutorial>("pickUp", ForDevice("objective.pickUp.hint"));
        auto& open = Step<OpenBoxTutorial>("open");
        auto& stock = Step<DisplaceItemTutorial>("stock");
        auto& bin = Step<ThrowToTrashTutorial>("bin");
        auto& price = Step<SetPriceItemTutorial>("price");

        props.firstContainerToSpawn = &refs.storeDatabase->GetItem("Shelf");
        props.containerSpawnPos = Mark(props, layout::kStarterShelves[1]);
        // One stock step is handed to both props and open, so they refer to the same objective.
        props.displaceItemTutorial = open.displaceItemTutorial = stock;
        props.setPriceItemTutorial = price;
        pickUp.firstItemToSpawn = &refs.storeDatabase->GetItem("Cereal");
        pickUp.itemSpawnPos = Mark(pickUp, kStarterCarton);
        pickUp.openBoxTutorial = open;
        open.droppedHint = stock.droppedHint = bin.droppedHint = "objective.dropped";
        // Works because Add has already filled open.hint from its key. A hint changed after this
        // line would not reach stock.
        stock.closedHint = open.hint;
        pickUp.carryingHint = price.carryingHint = kCarryingHint;
        return *this;
    }

    Journey& LearnOrdering() {
        auto& computer = Step<OpenPCTutorial>("computer", ForDevice("objective.computer.hint"));
        auto& order = Step<OrderAProductTutorial>("order");
        // The panel on the computer must already exist, since its children are searched here and
        // its tab is taken on the next line.
        order.storePanel = refs.uiManager->pcPanel->gameObject->GetInChildren<StorePanel>();
        order.storeTab = refs.uiManager->pcPanel->selectingTab;
        computer.carryingHint = order.carryingHint = kCarryingHint;
        order.handTemplate = TutorialHand;
        order.waitingHint = "objective.waiting";
        return *this;
    }

    Journey& LearnServing() {
        auto& open = Step<OpenStoreTutorial>("openStore", ForDevice("objective.openStore.hint"));
        open.targetObject = refs.storeProperties->storeBoard->gameObject;
        open.delivery = ToTheDelivery();
        open.carryingHint = kCarryingHint;
        Step<CheckoutTutorial>("checkout", ForDevice("objective.checkout.hint"));
        // Shares its name, and so its description string, with the later Serve goals. The explicit
        // hint replaces the one that Add derives from "serve".
        auto& serve = Step<CheckoutProcessTutorial>("serve", ForDevice("objective.firstServe.hint"));
        serve.delivery = ToTheDelivery();
        serve.closedHint = "objective.closed";
        serve.soldOutHint = "objective.soldOut";
        serve.overpricedHint = "objective.overpriced";
        serve.awayHint = ForDevice("objective.checkout.hint");
        return *this;
    }

    Journey& Serve(int customers) { return Count(Add<CheckoutProcess>("serve"), customers); }
    Journey& Products(int cartons) { return Count(Add<OrderAProduct>("products"), cartons); }
    Journey& Furniture(int pieces) {
        auto& goal = Add<OrderFurniture>("furniture");
        // Hands the lesson to the first furniture goal of this journey and leaves null behind. In
        // the first chain Furniture(1) gets it, while Furniture(2) and Furniture(4) get null. Each
        // Journey holds its own reference, so the second chain hands over the same lesson again.
        goal.lesson = std::exchange(lesson, nullptr);
        return Count(goal, pieces);
    }
    Journey& Level(int level) {
        // Sets an absolute store level to reach, not a number of levels to gain.
        Add<ReachStoreLevelObjective>("level").requiredStoreLevel = level;
        return *this;
    }
    Journey& License() { return Purchase<BuyLicense>("license"); }
    Journey& Section() { return Purchase<BuySection>("section"); }
    Journey& Garbage() { return Once<UseGarbageCollection>("garbage"); }
    Journey& Cashier() { return Once<UseHireCashier>("cashier"); }

private:
    template <class Kind>
    Kind& Add(const std::string& name) {
        Kind& objective = configs.gameObject->AddChild(name).Add<Kind>();
        // The name is both the object's name and the stem of its string keys: "license" reads
        // "objective.license" and "objective.license.hint". Renaming an objective therefore needs
        // matching strings.
        objective.objectiveDescriptionString = LocalizedString("objective." + name);
        objective.hint = LocalizedString("objective." + name + ".hint");
        // Appending here is what fixes the objective's place in the journey.
        configs.objectives.push_back(objective);
        return objective;
    }
    template <class Kind>
    Kind& Step(const std::string& name, const LocalizedString& hint = {}) {
        Kind& step = Add<Kind>(name);
        // An empty hint means that the one derived from the name stays. Lessons that pass
        // ForDevice replace it.
        if (!hint.Empty()) step.hint = hint;
        // Decided at compile time, because a lesson that does not derive from this base need not
        // have an arrowTemplate to assign.
        if constexpr (std::derived_from<Kind, ObjectTurorial>) step.arrowTemplate = TutorialArrowTemplate;
        // Counts lessons, not goals, so the lessons must come first in a chain for the index to
        // mark the last of them. The three Learn methods advance it by 6, 2 and 3, which makes 11.
        ++configs.lastTutorialObjectiveIndex;
        return step;
    }
    template <class Kind>
    Journey& Once(const std::string& name) {
        Add<Kind>(name);
        return *this;
    }
    template <class Kind>
    Journey& Purchase(const std::string& name) {
        // Adds a third string to the usual two, such as "objective.section.locked".
        Add<Kind>(name).lockedHint = LocalizedString("objective." + name + ".locked");
        return *this;
    }
    Journey& Count(CountingObjective& goal, int target) {
        goal.target = target;
        return *this;
    }
    // Makes the marker a child of the step that uses it, with the spot's yaw as a turn about the
    // vertical axis.
    static Ref<Transform> Mark(Objective& step, layout::Spot spot) {
        return step.gameObject->AddChild("Spot", spot.position, {0, spot.yaw, 0}).transform;
    }

    SceneReferences& refs;
    // Emptied by the first Furniture call.
    Ref<GameObject> lesson;
    // Lives on the manager's child object, so it remains when the Journey temporary is gone.
    ObjectiveConfigs& configs;
};

}  // namespace

// Both the scene references and the importer-exporter are given the manager before anything else
// is built. Each chain below yields 11 lessons and 30 goals, 41 objectives in all, and the two
// must stay equal in length when a goal is added or removed. UIManager's overlay and the computer
// panel must already exist.
void BuildProgression(GameObject& root, SceneReferences& refs, GameObject& slot) {
    auto& manager = root.AddChild("Objectives").Add<ObjectiveManager>();
    refs.objectiveManager = manager;
    refs.saveManager->dataImporterExporter->objectiveManager = manager;
    BuildObjectiveCard(slot, manager);
    BuildCompass(*refs.uiManager->overlay->gameObject);
    BuildControlsTutorial(root, manager);
    BuildSetPriceTutorial(refs);
    GameObject& furnitureLesson = BuildFurnitureTutorial(refs);

    // Both have one objective for each row of data/economy/objectives.csv.
    // clang-format off
    Journey(manager, refs, furnitureLesson).LearnStocking().LearnOrdering().LearnServing()
        .Products(2).Serve(5).Level(2).License().Garbage().Products(4).Furniture(1).Serve(12).Level(3).Cashier()
        .Serve(20).Level(4).Section().Furniture(2).License().Products(12).Serve(40).Level(10).License().Level(13)
        .Section().Serve(60).Level(16).License().Products(30).Level(19).Section().Furniture(4).Serve(100).Level(25);
    // This one sells before it orders, and asks for growth sooner.
    Journey(manager, refs, furnitureLesson).LearnStocking().LearnServing().LearnOrdering()
        .Serve(4).Products(3).Level(2).License().Furniture(1).Serve(10).Garbage().Level(3).Cashier().Products(8)
        .Level(4).License().Furniture(1).Section().Serve(30).Level(10).License().Products(20).Level(13).Section()
        .Level(16).License().Furniture(4).Serve(75).Level(19).Section().Level(21).License().Serve(120).Level(25);
    // clang-format on
}

}  // namespace sl
