/*
 * Turns the command line into Options and wraps the whole run of a program. RunProgram parses,
 * sets the log's verbosity and calls the program's own function. A request for help or the version
 * comes back as an empty optional and counts as success, while any std::exception becomes a logged
 * line and a failure status.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "platform/Device.h"

namespace sl {
namespace {

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char extra = 0;
    // Exactly two conversions must succeed: "1280" gives one, and "1280x720p" gives three because
    // the trailing character is read too. Only then is the size compared with its clamped self, so
    // 100x720 fails, as it would become 200x720.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        glm::clamp(size, kSmallestSide, kLargestSide) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("must be like 1280x720, from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

std::optional<Options> Options::Parse(Program program, int argc, const char* const* argv) {
    // The parser keeps references to these fields and fills them during parse(), so this object
    // must outlive it.
    Options options;
    CLI::App parser(program == Program::Game ? "Shelf Life, a shop-keeping game."
                                             : "Plays Shelf Life without a window, one command a line.");
    parser.set_version_flag("--version", Device().appVersion);
    parser.add_option("--data-dir", options.dataDir, "The folder for the save and the journals")->type_name("DIR");
    parser.add_option("--config", options.configFile, "Overrides keys of data/config.json")->check(CLI::ExistingFile);
    parser.add_option("--seed", options.seed, "Starts the game's random numbers")->type_name("N");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The picture's size in pixels")
        ->type_name("WxH");
    parser.add_flag("--verbose", options.verbose, "Shows the whole log");
    if (program == Program::Game) {
        parser.add_flag("--fullscreen", options.fullscreen, "Fills the screen");
    } else {
        parser.add_option("script", options.script, "In place of standard input")->check(CLI::ExistingFile);
    }
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return {};
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{}. Run with --help to see the options.", error.what()));
    }
    return options;
}

int RunProgram(Options::Program program, int argc, const char* const* argv, int (*run)(const Options&)) {
    try {
        const auto options = Options::Parse(program, argc, argv);
        if (!options) return EXIT_SUCCESS;
        Log::SetVerbose(options->verbose);
        // Called inside the try block, so exceptions from the running program are reported the
        // same way as bad options.
        return run(*options);
    } catch (const std::exception& error) {
        Log::Loss("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace sl
