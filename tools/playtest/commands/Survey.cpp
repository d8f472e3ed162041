#include <fmt/core.h>

#include "content/level/Layout.h"
#include "engine/core/Rng.h"
#include "engine/navigation/Navigation.h"
#include "game/core/SceneReferences.h"
#include "game/world/CameraController.h"
#include "game/world/Player.h"
#include "playtest/Clocks.h"
#include "playtest/FrameCosts.h"
#include "playtest/Roaming.h"

namespace sl {
namespace {

/// The rooms whose floor is surveyed.
constexpr std::array kFloors{layout::kShop, layout::kStockRoom};
/// A place counts as floor when the player can stand this near it, in metres.
constexpr float kStandingTolerance = 0.25f;
/// Degrees below level: the grid looks down a little, as a player does at the shelves; the random views anywhere
/// between a look up and one down at the floor near by.
constexpr float kGridPitch = 10, kHighestPitch = -20, kLowestPitch = 40;
/// Each view is drawn twice, and the quicker counts: the first may pay for what the view shows first.
constexpr int kDrawsPerView = 2;
constexpr size_t kShown = 8;

struct View {
    Vec3 eye;
    float yaw, pitch;
    float drawMs = INFINITY, drawCpuMs = 0;
    DrawStats drawn;

    Json ToJson() const {
        return Json::Object()
            .Set("camera", fmt::format("{:.2f} {:.2f} {:.2f} {:.1f} {:.1f}", eye.x, eye.y, eye.z, yaw, pitch))
            .Set("where", PartOf(eye))
            .Set("drawMs", drawMs)
            .Set("drawCpuMs", drawCpuMs)
            .Set("drawCalls", drawn.drawCalls)
            .Set("triangles", drawn.triangles);
    }
};

bool Standable(Vec3 place) {
    return glm::length(Flat(Navigation::NearestWalkable(place) - place)) < kStandingTolerance;
}

/// How high the player's eye is above their feet.
float EyeHeight() {
    const Player& player = *Refs().player;
    return player.gameObject->Get<CameraController>()->cameraTarget->transform->Position().y -
           player.transform->Position().y;
}

/// As the answer gives it, so that `camera` shows the same view again.
View Rounded(View view) {
    view.eye = glm::round(view.eye * 100.f) / 100.f;
    view.yaw = std::round(view.yaw * 10) / 10;
    view.pitch = std::round(view.pitch * 10) / 10;
    return view;
}

/// A grid over the floor at `headings` yaws, then `random` views from places, at yaws and pitches, of the seed's
/// choosing.
std::vector<View> Views(float step, int headings, int random) {
    const float eye = EyeHeight();
    std::vector<View> views;
    for (const layout::Room& room : kFloors) {
        for (float x = room.west + step / 2; x < room.east; x += step) {
            for (float z = room.south + step / 2; z < room.north; z += step) {
                if (!Standable({x, 0, z})) continue;
                for (int heading = 0; heading < headings; ++heading) {
                    views.push_back(Rounded({{x, eye, z}, 360.f * float(heading) / float(headings), kGridPitch}));
                }
            }
        }
    }
    // Its own stream, drawn from the game's seed, so that the rules' stream is the game's alone.
    Rng chance(Random().State() + 1);
    // Most of the floor is free to stand on: a floor that the places keep missing is not there.
    constexpr int kTriesPerView = 100;
    for (int tries = random * kTriesPerView; random > 0 && tries > 0; --tries) {
        const layout::Room& room = chance.Pick(kFloors);
        const Vec3 place{chance.Range(room.west, room.east), 0, chance.Range(room.south, room.north)};
        if (!Standable(place)) continue;
        views.push_back(
            Rounded({place + kUp * eye, chance.Range(0.f, 360.f), chance.Range(kHighestPitch, kLowestPitch)}));
        --random;
    }
    return views;
}

void Take(Playtest& test, View& view) {
    test.Run(fmt::format("camera {} {} {} {} {}", view.eye.x, view.eye.y, view.eye.z, view.yaw, view.pitch));
    for (int draw = 0; draw < kDrawsPerView; ++draw) {
        DrawStats drawn;
        const double cpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const float ms = Milliseconds([&] {
            Renderer& renderer = test.Draw();
            renderer.Finish();
            drawn = renderer.Stats();
        });
        if (ms >= view.drawMs) continue;
        view.drawMs = ms;
        view.drawCpuMs = float(CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore);
        view.drawn = drawn;
    }
}

/// The few views that cost the most, the worst first.
template <class Cost>
Json Worst(std::vector<View> views, Cost cost) {
    const size_t shown = std::min(kShown, views.size());
    std::ranges::partial_sort(views, views.begin() + long(shown), std::ranges::greater{}, cost);
    Json list = Json::Array();
    for (size_t i = 0; i < shown; ++i) list.Push(views[i].ToJson());
    return list;
}

void Survey(Playtest& test, Arguments& args, Json& answer) {
    const float step = args.Real();
    const int headings = args.Whole(), random = args.Whole();
    if (!(step >= 0.25f) || headings < 1 || random < 0)
        FailCommand("a step of a quarter metre at least, and a heading");
    std::vector<View> views = Views(step, headings, random);
    if (views.empty()) FailCommand("there is no floor to stand on");
    for (View& view : views) Take(test, view);
    test.Run("camera off");
    answer.Set("views", int64_t(views.size()))
        .Set("mostTriangles", Worst(views, [](const View& view) { return view.drawn.triangles; }))
        .Set("slowest", Worst(views, &View::drawMs))
        .Set("costliest", Worst(views, &View::drawCpuMs));
    answer.Set("legend", Legend(answer));
}

const Command kSurvey{"survey", "STEP HEADINGS RANDOM", Survey};

}  // namespace
}  // namespace sl
