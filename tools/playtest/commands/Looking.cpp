/*
 * Registers the commands that let a script look at the game: pictures, a free camera, a row of
 * people, panels, and JSON lists of the interface and of the commands. The handlers that alter the
 * scene do it directly and then run frames, so that the next command meets the result. The row and
 * the camera are known by object name alone, directly under the scene root, which is how a new one
 * replaces the last.
 */
#include "content/models/people/Person.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/PointerArea.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

constexpr char kFreeCamera[] = "Free camera";
constexpr char kLineUp[] = "Line-up";

void DestroyTopLevel(std::string_view name) {
    for (GameObject* object : Scene::Current().Root().Children()) {
        if (object->name == name) Destroy(object);
    }
}

// The subject is a template argument, so each instantiation is a plain function that a Command can
// hold.
template <Renderer::Subject subject>
void Shoot(Playtest& test, Arguments& args, Json&) {
    const std::filesystem::path file = args.Rest();
    // A bare file name has an empty parent path, which is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!SavePng(test.Draw(subject).ReadPixels(), file)) FailCommand(file.string() + " cannot be written");
}

/// Stands a pack of looks in a row along X, facing -Z, in place of the last row.
void LineUp(Playtest& test, Arguments& args, Json&) {
    constexpr float kPitch = 0.62f;
    const int pack = args.OneOf({"0", "1", "2", "3"});
    // Braces evaluate from left to right, so X is read before Z; a call in parentheses would not
    // promise that order.
    const Vec3 middle{args.Real(), 0, args.Real()};
    DestroyTopLevel(kLineUp);
    const auto build = [&](GameObject& row) {
        row.name = kLineUp;
        for (int i = 0; i < kLooksPerPack; ++i) {
            // Centres the row on its parent: four looks would stand at -0.93, -0.31, 0.31 and
            // 0.93. Dividing by 2.f keeps the half that an even count needs.
            const float x = (float(i) - (kLooksPerPack - 1) / 2.f) * kPitch;
            AddPerson(row.AddChild("Person", {x, 0, 0}, {0, 180, 0}), CustomerLook(pack, i));
        }
    };
    Spawn(build, middle);
    test.Frames(2);
}

void PlaceCamera(Playtest& test, Arguments& args, Json&) {
    GameObject& root = Scene::Current().Root();
    // Goes first for "off" and for a new position alike, so that two cameras never compete with
    // the same priority.
    DestroyTopLevel(kFreeCamera);
    if (const std::string first = args.Word(); first != "off") {
        // The first word is already taken by the test for "off", so it is parsed as a number
        // through an Arguments of its own.
        const Vec3 position{Arguments(first).Real(), args.Real(), args.Real()};
        const Vec2 yawAndPitch{args.Real(), args.Real()};
        // The command takes yaw before pitch, while the rotation wants pitch about X first, hence
        // the swap.
        auto& camera = root.AddChild(kFreeCamera, position, {yawAndPitch.y, yawAndPitch.x, 0}).Add<Camera>();
        camera.priority = std::numeric_limits<int>::max();
        if (args.More()) camera.fieldOfView = args.Real();
    }
    // With no blend time the view cuts to the new camera instead of gliding there while the frames
    // run. The usual value must come back, as it belongs to the whole scene.
    float& blendTime = Scene::Get<MainCamera>().defaultBlendTime;
    const float usual = std::exchange(blendTime, 0);
    test.Frames();
    blendTime = usual;
}

/// Switches a panel that would take long to come by in play.
void SwitchPanel(Playtest& test, Arguments& args, Json&) {
    const std::string name = args.Word();
    Ref<GameObject> panel;
    Scene::Current().Root().ForEach<Rect>([&](Rect& rect) {
        // The first match wins, and later panels of the same name are left alone.
        if (!panel && rect.gameObject->name == name) panel = rect.gameObject;
    });
    if (!panel) FailCommand("there is no panel named '" + name + "'");
    panel->SetActive(args.OneOf({"off", "on"}));
    test.Frames();
}

// Gives position and size, not two corners: an area from (10, 20) to (110, 60) becomes 10, 20,
// 100, 40.
Json RectOf(const Area& area) {
    return Json::Array().Push(area.min.x).Push(area.min.y).Push(area.Size().x).Push(area.Size().y);
}

void ListInterface(Playtest&, Arguments&, Json& answer) {
    Json controls = Json::Array();
    for (const VisibleControl& visible : VisibleControls()) {
        const GameObject& object = *visible.control->gameObject;
        controls.Push(Json::Object()
                          .Set("name", object.name)
                          .Set("path", object.Path())
                          .Set("rect", RectOf(visible.area))
                          .Set("reachable", visible.reachable)
                          .Set("reach", RectOf(ReachOf(visible))));
    }
    Json texts = Json::Array();
    for (const VisibleText& visible : VisibleTexts()) {
        texts.Push(Json::Object()
                       .Set("text", visible.text)
                       .Set("size", visible.size)
                       .Set("clipped", visible.clipped)
                       .Set("rect", RectOf(visible.area)));
    }
    answer.Set("controls", controls).Set("texts", texts);
}

void ListCommands(Playtest&, Arguments&, Json& answer) {
    // Sorts by name, since registration order means nothing to a reader.
    std::map<std::string, const char*> sorted;
    for (const Command* command : Command::All()) sorted[command->name] = command->usage;
    Json commands = Json::Object();
    for (const auto& [name, usage] : sorted) commands.Set(name, usage);
    answer.Set("commands", commands);
}

const Command kShot{"shot", "FILE", Shoot<Renderer::Subject::Everything>};
const Command kPhoto{"photo", "FILE", Shoot<Renderer::Subject::WorldOnly>};
const Command kLooks{"looks", "PACK X Z", LineUp};
const Command kCamera{"camera", "X Y Z YAW PITCH [FOV] | off", PlaceCamera};
const Command kPanel{"panel", "NAME on|off", SwitchPanel};
const Command kUi{"ui", "", ListInterface};
const Command kHelp{"help", "", ListCommands};

}  // namespace
}  // namespace sl
