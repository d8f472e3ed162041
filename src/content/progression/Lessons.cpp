/*
 * Builds the screens that teach a new player: the greeting, the lessons on looking and moving, the
 * spotlight on the objective card, and the guides for setting a price and ordering furniture. The
 * code here lays out the parts and hands them to the tutorial components, which decide when to
 * show them; most start inactive for that reason. The three public builders reach into panels that
 * exist already, so the objective card, the price panel and the computer's store page must be
 * built first.
 */
#include "content/progression/ProgressionParts.h"
#include "content/screens/Panels.h"
#include "engine/text/Fonts.h"
#include "game/computer/ItemLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/SetPricePanel.h"
#include "game/computer/StorePanel.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveKeys.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/ControlsTutorial.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/ScreenTutorials.h"
#include "platform/Platform.h"

namespace sl {

using namespace ui;

namespace {

/// Leaves the newly named sign in view.
const RectPlace kUnderTheDoor = At(Anchor::Bottom, {0, 48}).Width(640);

/// A title over a sentence, on paper. Touches go through it.
Ref<GameObject> LessonCard(Node parent, const RectPlace& place, const LocalizedString& title,
                           const LocalizedString& text) {
    const auto card = Card(parent, "Card", place, theme::kPaper);
    card->blocksTouches = false;
    Column(card, {.gap = 12, .padding = {36, 28}});
    Label(card, "Title", title, theme::kTitle.Sized(48));
    Label(card, "Text", text, theme::kBody);
    // Callers hang more into the card, such as key caps or a button, and the column puts them
    // under the text.
    return card->gameObject;
}

Ref<GameObject> Mask(Node parent) {
    const auto mask = Group(parent, "Mask", FullScreen());
    // The mask is a child of the panel it covers, so it needs its own place in the drawing order
    // to rise above that panel's controls.
    mask->Add<SortOverride>(order::kTutorialMask);
    Scrim(mask);
    return mask;
}

Ref<GameObject> BuildGreeting(GameObject& root, ControlsTutorial& tutorial) {
    const DialogParts dialog = PopUp(root, "Greeting", order::kDialog, "lesson.greeting.title",
                                     {.width = 1040, .icon = Icon::Store, .closable = false});
    const auto goods = Row(dialog.body, "Goods", Height(128), {.gap = 28});
    for (const char* emoji : {"🥖", "🥛", "🛒", "🍎", "🧀"})
        Picture(goods, "Picture", EmojiSprite(emoji), Sized(112, 112));
    Label(dialog.body, "Text", "lesson.greeting", theme::kBody.Sized(38));
    // The dialog cannot be closed otherwise, so this button is what leads on to GreetingDone.
    PillButton(dialog.body, "Begin", "lesson.greeting.go", theme::kAction, Fit().Height(104).AtLeast(400))
        ->clicked.Subscribe(tutorial, &ControlsTutorial::GreetingDone);
    return dialog.root;
}

Ref<GameObject> Lesson(Node canvas, std::string name) {
    const auto lesson = Group(canvas, std::move(name), Fill());
    PopsIn(lesson);
    // Hidden until the tutorial's turn comes; a lesson that were left active would show behind the
    // greeting.
    lesson->SetActive(false);
    return lesson;
}

Ref<GameObject> BuildLookLesson(Node canvas) {
    const auto lesson = Lesson(canvas, "LookLesson");
    LessonCard(lesson, kUnderTheDoor, "lesson.look.title", ForDevice("lesson.look"));
    const Icon pointer = Host().device.isDesktop ? Icon::Mouse : Icon::Touch;
    const auto path = Patch(lesson, "Path", theme::kInk.WithAlpha(0.55f), At(Anchor::Center, {400, -60}).Size(520, 64),
                            BoxStyle::kRound);
    Symbol(path, "Left", Icon::ChevronLeft, kWhite, At(Anchor::Left, {8, 0}));
    Symbol(path, "Right", Icon::ChevronRight, kWhite, At(Anchor::Right, {-8, 0}));
    auto& sweep = Medallion(path, "Hand", pointer, theme::kAction, Sized(128, 128))->gameObject->Add<LeftRight>();
    // The hand is 128 wide, so at 140 it reaches 204 from the middle and stays on the path, whose
    // half width is 260.
    sweep.left = {-140, 0};
    sweep.right = {140, 0};
    sweep.time = 0.9f;
    return lesson;
}

void AddKeyCaps(Node card) {
    // Leaves room between caps of 78: three in a row take 234 of 252, which makes two gaps of 9,
    // and two rows take 156 of 164, a gap of 8.
    const auto keys = Group(card, "Keys", Sized(252, 164));
    const std::pair<const char*, Anchor> caps[] = {
        {"W", Anchor::Top}, {"A", Anchor::BottomLeft}, {"S", Anchor::Bottom}, {"D", Anchor::BottomRight}};
    for (const auto& [letter, place] : caps) {
        const auto cap = Patch(keys, letter, theme::kSlate, At(place).Size(78));
        cap->SetStyle({.radius = 16, .gradient = Gloss(theme::kSlate), .lip = 7});
        // The inset of 7 equals the lip of the cap, so the letter is centred on the face and not
        // on the whole key.
        Label(cap, "Letter", Plain(letter), theme::kPlateHeading, Fill({0, 7, 0, 0}));
    }
}

Ref<GameObject> BuildMoveLesson(Node canvas) {
    const auto lesson = Lesson(canvas, "MoveLesson");
    const auto card = LessonCard(lesson, kUnderTheDoor, "lesson.move.title", ForDevice("lesson.move"));
    // On a desktop the keys become part of the card. Otherwise a hand is put on the screen, under
    // a group of size 0: TutorialHand places itself at a fraction of its parent's size, and with
    // no size that fraction falls exactly on the group's point.
    if (Host().device.isDesktop) {
        AddKeyCaps(card);
    } else {
        // On the middle of the joystick.
        Spawn(TutorialHand, Group(lesson, "Stick", At(Anchor::BottomLeft, {238, 214}).Size(0)));
    }
    return lesson;
}

Ref<GameObject> BuildSpotlight(GameObject& root, GameObject& objectiveCard) {
    // The spotlight has a canvas to itself, which lets the button below remove everything at once
    // by destroying the parent.
    const auto force = Group(ScreenCanvas(root, "SpotlightCanvas", order::kTutorialMask), "Spotlight", Fill());
    force->SetActive(false);
    force->Add<Modal>(kDialog);
    Scrim(force);
    const auto card =
        LessonCard(force, At(Anchor::TopLeft, {690, -140}).Width(720), "lesson.goals.title", "lesson.goals");
    Medallion(card, "Arrow", Icon::ArrowBack, theme::kAction, At(Anchor::TopLeft, {-116, -60}).Size(88))
        ->gameObject->Add<Jiggle>();
    PillButton(card, "OK", "lesson.gotIt", theme::kAction, Fit().Height(theme::kControlSize).AtLeast(320))
        ->clicked.Subscribe(*force, [force] { Destroy(force->Parent()); });

    // The border belongs to the objective card and not to the spotlight's canvas, so destroying
    // that canvas does not take it along. The component below gets a reference to it for this
    // reason.
    const auto border = Patch(objectiveCard, "Border", kClear, Fill(-8));
    // The border stands 8 outside the card, and the corner radius grows by the same 8 to stay
    // parallel to the card's own corner.
    border->SetStyle({.radius = theme::kCorner + 8, .border = 6, .borderColor = theme::kGold});
    border->gameObject->Add<UIBlink>().minAlpha = 0.3f;
    border->gameObject->SetActive(false);
    auto& spotlight = force->Add<ObjectiveSpotlight>();
    spotlight.card = objectiveCard;
    spotlight.tutorialBorder = border->gameObject;
    return force;
}

}  // namespace

void BuildControlsTutorial(GameObject& root, ObjectiveManager& manager) {
    GameObject& object = root.AddChild("ControlsTutorial");
    auto& tutorial = object.Add<ControlsTutorial>();
    const auto canvas = ScreenCanvas(object, "LessonCanvas", order::kConsistent);
    tutorial.greeting = BuildGreeting(object, tutorial);
    tutorial.lookTut = BuildLookLesson(canvas);
    tutorial.moveTut = BuildMoveLesson(canvas);
    // Reads the panel that BuildObjectiveCard stores in the manager, so that must have run before.
    // The spotlight hangs from `root`, beside the tutorial's object and not within it.
    tutorial.tutorialForce = BuildSpotlight(root, *manager.objectivePanel);
}

void BuildSetPriceTutorial(SceneReferences& refs) {
    SetPricePanel& editor = *refs.uiManager->setPricePanel;
    // As a child of the price panel, the mask can be seen only while that panel is open.
    const auto mask = Mask(editor);
    LessonCard(mask, At(Anchor::Center, {-420, -60}).Width(760), "lesson.price.title", "lesson.price");
    auto& tutorial = mask->Add<SetPriceTutorial>();
    tutorial.key = saveKey::kSetPriceTutorial;
    tutorial.setPrice = editor;
    tutorial.handTemplate = TutorialHand;
}

GameObject& BuildFurnitureTutorial(SceneReferences& refs) {
    StorePanel& page = *refs.uiManager->pcPanel->gameObject->GetInChildren<StorePanel>();
    const auto furniture = page.gameObject->GetInChildren<FurniturePanel>();
    GameObject& object = *Group(page, "FurnitureTutorial", Fill());
    // The caller gets the object inactive and has to switch it on.
    object.SetActive(false);
    auto& tutorial = object.Add<FurnitureOrderTutorial>();
    tutorial.key = saveKey::kFurnitureOrderTutorial;
    tutorial.handTemplate = TutorialHand;
    tutorial.furnitureParent = furniture->scroller->content->gameObject;
    // Keeps the address of the database's own entry, so the database must be filled by now and
    // outlive the tutorial.
    tutorial.targetFurniture = &refs.storeDatabase->GetItem("Shelf");
    tutorial.fullBlackScreen = Mask(object);
    tutorial.fullBlackScreen->SetActive(false);
    LessonCard(tutorial.fullBlackScreen, At(Anchor::Center, {300, -60}).Width(760), "lesson.furniture.title",
               "lesson.furniture");
    // Looks for the tab by the panel it opens, so the order of the tabs does not matter. The
    // middle step gets no object here. If no tab opens the furniture panel, `steps` is left as it
    // was.
    page.tabBar->ForEach<TabBtnHorizontal>([&](TabBtnHorizontal& tab) {
        if (tab.smallTabPanel == furniture) tutorial.steps = {tab.gameObject, nullptr, page.cartBtn};
    });
    return object;
}

}  // namespace sl
