/*
 * Builds what points the player to the next goal: the card with the objective, the reminder under
 * the same slot, the compass, and the arrow and hand that other screens use as templates.
 * BuildObjectiveCard stores its labels and panels in the ObjectiveManager, and BuildCompass does
 * the same for ArrowCompass, so those components can fill, show and move them later. Parts without
 * content yet start inactive.
 */
#include "content/models/kit/MeshBuilder.h"
#include "content/progression/ProgressionParts.h"
#include "content/screens/Panels.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Inspection.h"
#include "game/hud/effects/Loops.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/Tutorial.h"

namespace sl {

using namespace ui;

namespace {

constexpr Flow kCardFlow{.gap = 6, .padding = {22, 16, 16, 14}};

// Shared by the outline and the TutorialArrow component, so that both agree on the size.
constexpr float kArrowLength = 0.44f;

// The tip is at the origin and the shaft goes up from it, so placing the mesh at a point makes it
// point there.
MeshPtr ArrowMesh() {
    const std::vector<Vec2> outline = {
        {0, 0},           {0.2f, 0.22f}, {0.085f, 0.22f}, {0.085f, kArrowLength}, {-0.085f, kArrowLength},
        {-0.085f, 0.22f}, {-0.2f, 0.22f}};
    MeshBuilder m;
    m.Glow(1).Paint(0xFFC531).Extrude({}, outline, 0.07f);
    // A larger dark copy makes the edge: scaled by 1.14 and lowered by 0.035, it reaches past the
    // tip by 0.035 and past the top by about 0.027. It is thinner than the golden arrow, which
    // therefore stands out from it.
    m.Push({0, -0.035f, 0}, {}, {1.24f, 1.14f, 1}).Paint(theme::kInk).Extrude({}, outline, 0.05f).Pop();
    return m.Build();
}

}  // namespace

void TutorialArrowTemplate(GameObject& object) {
    // Built on the first call; later arrows share the same mesh.
    static const MeshPtr mesh = ArrowMesh();
    object.name = "TutorialArrow";
    GameObject& model = object.AddChild("Model", kUp * 0.2f);
    model.Add<MeshRenderer>(mesh);
    model.Add<TutorialArrow>().length = kArrowLength;
}

void TutorialHand(GameObject& object) {
    object.name = "Hand";
    // Off the middle, so that the control's words can be read.
    const Vec2 spot(0.88f, 0.42f);
    // A rect without size, tied to a fraction of the parent: on a control of 300 by 100 it sits at
    // 264 and 42. It follows when the control changes its size.
    object.Add<Rect>(RectPlace().Between(spot, spot).Size(0));
    object.Add<SortOverride>(order::kTutorialPointer);
    const auto ripple = Patch(object, "Ripple", kClear, At(Anchor::Center).Size(84));
    ripple->SetStyle({.radius = BoxStyle::kRound, .border = 7, .borderColor = kWhite});
    ripple->gameObject->Add<UICircleZoomEffect>();
    ripple->gameObject->Add<Fleeting>();
    const auto hand = Label(object, "Finger", Plain(IconText(Icon::Touch)),
                            theme::kOutlined.Sized(112).Outlined(7, theme::kInk), At(Anchor::Center, {14, -44}));
    hand->gameObject->Add<Jiggle>();
}

void BuildObjectiveCard(GameObject& slot, ObjectiveManager& manager) {
    const auto card = Column(Plate(slot, "Objective", Wide()), kCardFlow);
    PopsIn(card);
    manager.objectivePanel = card;
    const auto head = Row(card, "Head", Height(48), {.gap = 8});
    Symbol(head, "Icon", Icon::Flag, theme::kGold, Sized(38, 38));
    manager.objectiveTitle = Label(head, "Title", "objective.default.title",
                                   theme::kPlateLabel.Sized(28).Colored(theme::kGold).Left(), Grow());
    manager.energyReward = Chip(head, "Reward", {}, theme::kEnergy);
    // The chip's own body becomes a row, so that the bolt stands beside the number. The label
    // needs the margin set below to make room for it.
    const auto badge = Row(manager.energyReward->gameObject->Parent(), {.gap = 0, .padding = {0, 0, 8, 0}});
    manager.energyReward->GetRect().SetPlace(RectPlace().Margin({16, 0, 0, 0}));
    Symbol(badge, "Icon", Icon::Bolt, kWhite, Sized(34, 34));
    // Hides the whole chip, bolt included, until there is a reward to show.
    badge->SetActive(false);
    manager.objectiveText = Label(card, "Text", "objective.default", theme::kPlateHeading.Sized(36).Left().Wrapped());
    manager.hintText = Label(card, "Hint", {}, theme::kPlateCaption.Colored(kWhite.Shaded(0.92f)).Left().Wrapped());
    manager.hintText->gameObject->SetActive(false);
    // Covers the card but is clear at first, so nothing shows until the manager colours it.
    manager.splash = Patch(card, "Splash", kClear, Fill());

    const auto reminder = Column(Plate(slot, "Reminder", Wide()), kCardFlow);
    PopsIn(reminder);
    // The reminder is a plate of its own, so it can come and go without the objective card.
    reminder->SetActive(false);
    manager.reminderPanel = reminder;
    const auto title = Row(reminder, "Head", Height(40), {.gap = 8, .align = Anchor::Left});
    Symbol(title, "Icon", Icon::Lightbulb, theme::kGold, Sized(34, 34));
    Label(title, "Title", "reminderTitle", theme::kPlateLabel.Sized(28).Colored(theme::kGold));
    manager.reminderText = Label(reminder, "Text", {}, theme::kPlateLabel.Sized(30).Left().Wrapped());
}

void BuildCompass(GameObject& layer) {
    const auto box = Group(layer, "Compass", FullScreen());
    // The arrow hangs at the right end of a wide group centred on the screen. Turning the group
    // carries the arrow round the middle and points it outwards at the same time.
    const auto needle = Group(box, "Needle", At(Anchor::Center).Size(560, 0));
    Medallion(needle, "Arrow", Icon::ArrowForward, theme::kAction, At(Anchor::Right).Size(88))
        ->gameObject->Add<Jiggle>();
    needle->SetActive(false);
    // Anchored to the bottom left corner with its pivot at the bottom, so a position counted from
    // that corner is where the arrow's lower end goes.
    const auto marker = Medallion(box, "Marker", Icon::ArrowDown, theme::kAction,
                                  At(Anchor::BottomLeft).Pivot(Anchor::Bottom).Size(76));
    marker->gameObject->Add<Jiggle>();
    // It would be lost under the bars and the shortcuts.
    marker->gameObject->Add<SortOverride>(order::kCloseUp);
    marker->gameObject->SetActive(false);
    // The component sits on the box, which stays active while needle and marker are hidden, so it
    // can still switch them on.
    auto& compass = box->Add<ArrowCompass>();
    compass.needle = needle;
    compass.marker = marker->GetRect();
}

}  // namespace sl
