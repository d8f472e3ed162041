/*
 * Paints the three pictures of the lesson about the visiting buyer and builds the dialog that
 * shows them page by page. Each scene is a function that draws the backdrop first and then places
 * models, a board, arrows and emoji over it. The pictures are made once and shared, while the
 * dialog, its page dots and its button are built anew for each call. The dialog has no close
 * control, so the player gets through it with the button, which calls Next on the lesson.
 */
#include "content/screens/ShipmentLesson.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/models/furniture/CartonModel.h"
#include "content/models/people/Sculptor.h"
#include "content/screens/Panels.h"
#include "content/screens/SortOrder.h"
#include "content/templates/BuyersVan.h"
#include "engine/render/MeshIcon.h"
#include "engine/render/Painter.h"
#include "game/progression/ProductShipmentTutorial.h"

namespace sl {
namespace {

using namespace ui;

// The scenes use coordinates on this canvas, and the dialog shows the picture at the same size, so
// a change here means moving what the scenes place by hand.
constexpr Vec2 kPicture{960, 400};
constexpr Lettering kFigures{.size = 56, .weight = Lettering::Weight::Black};

void Backdrop(Painter& p) {
    // The clip comes first, so that everything painted later keeps within the rounded corners.
    p.RoundRect({0, 0, kPicture.x, kPicture.y}, 32).Clip();
    p.Flood(Ink::Linear({}, {0, 300}, {Color::Hex(0x9ED3FA), Color::Hex(0xE3F3FD)}));
    // The remainder is taken before the sum and staggers the tops: 110, 163, 126, 179 and so on.
    // Nine boxes, one every 112 from -20, end at 972, just past the right edge. Their feet are at
    // 310 or lower, so the ground painted from 290 covers them.
    for (int i = 0; i < 9; ++i) p.Rect({i * 112.f - 20, 110.f + i * 53 % 90, 96, 200});
    p.Fill(kWhite.WithAlpha(0.45f)).Rect({0, 290, kPicture.x, 110}).Fill(0xE3DACB);
}

// Renders the meshes to a square bitmap and centres it on `center`. The driver, 310 in size around
// y 222, thus covers y 67 to 377.
void Model(Painter& p, const std::vector<IconPart>& parts, Vec2 center, int size, float yaw) {
    const Bitmap picture = PaintIcon(parts, {.size = size, .yaw = yaw, .pitch = 12});
    p.Draw(picture, {center.x - size / 2.f, center.y - size / 2.f, float(size), float(size)});
}

void Driver(Painter& p, float x) {
    p.Ellipse({x, 362}, {56, 12}).Fill(theme::kInk.WithAlpha(0.15f));
    Model(p, {{Sculptor::Sculpt(DriverLook(), MeshDetail::Near)}}, {x, 222}, 310, -15);
}

void Board(Painter& p, float x, bool served) {
    // Everything up to Pop is drawn relative to the middle of the board's top edge, so the same
    // numbers serve a board at any x.
    p.Push({x, 40}).Line({-70, 200}, {-90, 325}).Line({70, 200}, {90, 325}).Stroke(0xC48A52, 12);
    p.RoundRect({-124, 0, 248, 232}, 14).FillOutlined(theme::kInk, 0xC48A52, 8);
    const std::pair<const char*, const char*> lines[] = {{"🥣", "x2"}, {"🍪", "x5"}};
    // The middle of the first row. Rows are 96 high and 108 apart, which puts the second at 170
    // and leaves a gap of 12.
    float y = 62;
    for (const auto& [product, amount] : lines) {
        p.RoundRect({-110, y - 48, 220, 96}, 14).Fill(kWhite).Emoji(product, {-56, y}, 72);
        if (served) {
            p.Icon("check_circle", {48, y}, 84).Fill(theme::kBrand);
        } else {
            p.Text(amount, {48, y}, kFigures).Fill(theme::kBrandText);
        }
        y += 108;
    }
    p.Pop();
}

void Arrow(Painter& p, float x) {
    p.Circle({x, 210}, 52)
        .FillOutlined(theme::kAction, kWhite, 6)
        .Icon("arrow_forward", {x, 210}, 72)
        .Fill(theme::kInk);
}

void Arrival(Painter& p, const CarModel& van) {
    Backdrop(p);
    std::vector<IconPart> parts{{van.body}};
    // The same axle mesh is used at both ends, raised by the wheel radius to bring the wheels up
    // from the ground line.
    for (const float z : {-van.axleOffset, van.axleOffset}) {
        parts.push_back({AxleMesh(), nullptr, glm::translate(Mat4(), {0, kCarWheelRadius, z})});
    }
    Model(p, parts, {260, 220}, 470, 55);
    Driver(p, 570);
    Board(p, 790, false);
}

void HandOver(Painter& p) {
    Backdrop(p);
    Model(p, {{ClosedCartonMesh().near}}, {230, 262}, 270, 30);
    // The bubble repeats the first row of the board in Arrival, so product and amount have to
    // change in both places.
    p.RoundRect({120, 44, 220, 96}, 48).Fill(kWhite).Emoji("🥣", {182, 92}, 68);
    p.Text("x2", {270, 92}, kFigures).Fill(theme::kBrandText);
    Arrow(p, 500);
    Driver(p, 740);
}

void Payout(Painter& p) {
    Backdrop(p);
    Board(p, 230, true);
    Arrow(p, 490);
    p.Star({750, 200}, 160, 118, 14).Fill(kWhite.WithAlpha(0.7f));
    p.Emoji("💵", {700, 165}, 140).Emoji("💰", {785, 225}, 160);
}

}  // namespace

Ref<GameObject> BuildShipmentLesson(GameObject& root) {
    // Painted on the first call only; later lessons reuse the sprites. The first scene holds a
    // reference to the van's model, which must therefore outlive the painting.
    static const auto pictures = [] {
        const auto page = [](auto paint) { return Sprite{PaintedTexture(kPicture.x, kPicture.y, paint)}; };
        // Fetched here, because the shared car models are not for the painting thread to look up.
        const auto arrival = [&van = BuyersVan()](Painter& p) { Arrival(p, van); };
        return std::array{page(arrival), page(HandOver), page(Payout)};
    }();
    const DialogParts dialog = PopUp(root, "ShipmentLesson", order::kLesson, "shipment.title",
                                     {.width = 1060, .icon = Icon::Truck, .closable = false});
    auto& lesson = dialog.root->Add<ProductShipmentTutorial>();
    lesson.tutSprites = pictures;
    lesson.img = Picture(dialog.body, "Picture", {}, Sized(kPicture.x, kPicture.y), 0);
    lesson.tutText = Label(dialog.body, "Words", {}, theme::kBody, Wide().Height(100));

    const auto footer = Row(dialog.body, "Footer", Wide());
    // Each dot listens for itself and compares the page shown with its own number, captured by
    // value: when page 1 is shown, the second dot takes the brand colour and the others go back to
    // sand.
    for (int page = 0; page < ProductShipmentTutorial::kPages; ++page) {
        Image& dot = *Patch(footer, "Dot", theme::kSand, Sized(24, 24));
        lesson.pageShown.Subscribe(
            dot, [&dot, page](int shown) { dot.SetColor(shown == page ? theme::kBrand : theme::kSand); });
    }
    Spacer(footer);
    PillButton(footer, "NextPage", "shipment.next", theme::kAction, Sized(320, theme::kControlSize), Icon::ArrowForward)
        ->clicked.Subscribe(lesson, &ProductShipmentTutorial::Next);
    return dialog.root;
}

}  // namespace sl
