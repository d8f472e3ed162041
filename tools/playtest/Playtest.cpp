/*
 * Turns script lines into commands on a game in the same process, and failures into answers.
 * `Answer` strips the comment and calls `Run`, which finds the command and lets it act on this
 * object. Time passes through `Wait`, `WaitUntil` and `Frames`, which come down to `Step` and
 * `Watch` unless a framing is set. Device, ad supply and options are kept here because `Relaunch`
 * destroys the game and must give the next one the same settings.
 */
#include "playtest/Playtest.h"

#include <fmt/format.h>

#include "platform/Platform.h"

namespace sl {
namespace {

/// A "#" starts a comment at the beginning of a line or of a word.
std::string WithoutComment(const std::string& line) {
    // The space put in front lets a "#" in the first column match too, and makes the index found
    // that of the "#" in `line`: "wait 2 # x" gives 7 and leaves "wait 2 ".
    std::string text = line.substr(0, (" " + line).find(" #"));
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text;
}

const Command& TakeCommand(Arguments& args) {
    std::string name = args.Word();
    const auto& commands = Command::All();
    const auto goesOn = [&](const Command* command) { return command->name.starts_with(name + " "); };
    // A second word is taken only if some command's name continues the first, so that an argument
    // is not swallowed as part of the name.
    if (args.More() && std::ranges::any_of(commands, goesOn)) name += " " + args.Word();
    const auto found = std::ranges::find(commands, name, &Command::name);
    if (found == commands.end()) FailCommand(fmt::format("there is no command '{}'; 'help' lists them", name));
    return **found;
}

}  // namespace

Playtest::Playtest(Options chosen, const PreferenceMap& preferences) : options(std::move(chosen)) {
    if (options.dataDir.empty()) options.dataDir = temporary.emplace().Path();
    Relaunch(preferences);
}

std::optional<Json> Playtest::Answer(const std::string& line) {
    const std::string command = WithoutComment(line);
    if (command.empty()) return {};
    Json answer;
    std::vector<std::string> errors;
    try {
        answer = Run(command);
    } catch (const std::exception& error) {
        errors.push_back(error.what());
    }
    std::ranges::copy(Faults::Take(), std::back_inserter(errors));
    if (errors.empty()) return answer;
    return Json::Object().Set("ok", false).Set("error", fmt::format("{}", fmt::join(errors, "; ")));
}

Json Playtest::Run(const std::string& line) {
    Arguments args(line);
    const Command& command = TakeCommand(args);
    if (!game && command.name != "relaunch") FailCommand("the game is not running, since its last start failed");
    Json answer = Json::Object().Set("ok", true);
    command.run(*this, args, answer);
    if (args.More()) FailCommand(fmt::format("too many arguments for: {} {}", command.name, command.usage));
    return answer;
}

void Playtest::SetPace(float rate, float jitter) {
    constexpr float kFastest = 1000, kLongestJitter = 10;
    // The ranges are negated so that NaN fails too. Both checks come before either assignment, so
    // a refused pace leaves the old one whole.
    if (!(rate >= 1 && rate <= kFastest)) FailCommand(fmt::format("cannot run at {} frames a second", rate));
    if (!(jitter >= 0 && jitter <= kLongestJitter)) FailCommand(fmt::format("cannot vary frames by {} s", jitter));
    frameRate = rate;
    frameJitter = jitter;
}

void Playtest::Frames(int count) {
    while (count-- > 0) {
        if (framing) {
            // It has to call `Step` and `Watch` itself, as calling `Frames` from in here would
            // recurse without end.
            framing();
            continue;
        }
        Step();
        Watch();
    }
}

void Playtest::Step() {
    Host().device.today = device.today;
    Host().http->Finish();
    const float extra = frameJitter > 0 ? std::uniform_real_distribution(0.f, frameJitter)(paceRandom) : 0;
    game->Step(FrameSeconds() + extra);
}

void Playtest::Watch() {
    for (const Watcher* watcher : Watcher::All()) watcher->watch();
}

void Playtest::Wait(float seconds) {
    constexpr float kLongestWait = 1e6;
    if (seconds < 0 || seconds > kLongestWait) FailCommand(fmt::format("cannot wait {} seconds", seconds));
    WaitUntil([] { return false; }, seconds);
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Half a frame short, so that a steady pace takes the nearest whole number of frames; but a frame at least.
    const double end = Time::RealNow() + seconds - FrameSeconds() / 2;
    // At 60 frames a second a wait of 0.05 s ends after three frames, since 0.05 is past the end
    // at 0.0417 and 0.033 is not. Zero seconds tests the condition once and runs no frame.
    for (bool framed = seconds <= 0; !condition(); framed = true) {
        if (framed && Time::RealNow() >= end) return false;
        Frames();
    }
    return true;
}

void Playtest::Quit() {
    renderer.reset();
    game.reset();
}

void Playtest::Relaunch(const PreferenceMap& preferences) {
    Quit();
    const auto prepare = [&] {
        for (const auto& [key, value] : preferences) Prefs().Set(key, value);
        Scene::Get<Input>().screen.size = options.size;
        Host().device = device;
        SetAdSupply(adSupply);
    };
    // Should this throw, `game` stays empty, and `Run` then accepts nothing but "relaunch".
    game.emplace(GameSetup{options.dataDir, options.configFile, options.seed.value_or(1), prepare});
}

void Playtest::StartOver() {
    renderer.reset();
    game.reset();
    // `emplace` destroys any previous folder object, so the game that used it must be gone by now.
    options.dataDir = temporary.emplace().Path();
    Relaunch();
}

Renderer& Playtest::Draw(Renderer::Subject subject) {
    Desktop();
    if (!renderer) renderer.emplace();
    renderer->Draw(options.size, subject);
    return *renderer;
}

void Playtest::OpenRenderer(Renderer::LatePictures latePictures) {
    Desktop();
    renderer.reset();
    renderer.emplace(latePictures);
}

Window& Playtest::Desktop() {
    return window ? *window : window.emplace(Window::Kind::Offscreen, options.size);
}

// Everything but the date reaches the game's device at once; the date waits in `device` for the
// next `Step` to copy it.
void Playtest::ChangeDevice(const std::function<void(Device&)>& change) {
    change(device);
    // A new date needs time to pass. Quitting first would otherwise carry the old day's progress into it.
    auto today = Host().device.today;
    Host().device = device;
    Host().device.today = std::move(today);
}

void Playtest::SetAdSupply(HouseAdNetwork::Supply supply) {
    dynamic_cast<HouseAdNetwork&>(*Host().ads).supply = adSupply = supply;
}

}  // namespace sl
