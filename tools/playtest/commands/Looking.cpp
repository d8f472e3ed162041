#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/PointerArea.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

constexpr char kFreeCamera[] = "Free camera";

void Shoot(Playtest& test, Arguments& args, Json&) {
    const std::string file = args.Rest();
    if (!SavePng(test.Draw().ReadPixels(), file)) FailCommand(file + " cannot be written");
}

void PlaceCamera(Playtest& test, Arguments& args, Json&) {
    GameObject& root = Scene::Current().Root();
    for (GameObject* object : root.Children()) {
        if (object->name == kFreeCamera) Destroy(object);
    }
    if (const std::string first = args.Word(); first != "off") {
        const Vec3 position{Arguments(first).Real(), args.Real(), args.Real()};
        const Vec2 yawAndPitch{args.Real(), args.Real()};
        auto& camera = root.AddChild(kFreeCamera, position, {yawAndPitch.y, yawAndPitch.x, 0}).Add<Camera>();
        camera.priority = std::numeric_limits<int>::max();
        if (args.More()) camera.fieldOfView = args.Real();
    }
    float& blendTime = Scene::Get<MainCamera>().defaultBlendTime;
    const float usual = std::exchange(blendTime, 0);
    test.Frames();
    blendTime = usual;
}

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
                          .Set("reachable", visible.reachable));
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
    std::map<std::string, const char*> sorted;
    for (const Command* command : Command::All()) sorted[command->name] = command->usage;
    Json commands = Json::Object();
    for (const auto& [name, usage] : sorted) commands.Set(name, usage);
    answer.Set("commands", commands);
}

const Command kShot{"shot", "FILE", Shoot};
const Command kCamera{"camera", "X Y Z YAW PITCH [FOV] | off", PlaceCamera};
const Command kUi{"ui", "", ListInterface};
const Command kHelp{"help", "", ListCommands};

}  // namespace
}  // namespace sl
