/*
 * Parses command lines built from word lists: settings must read back as given, and a wrong word
 * must raise StartupError with a message that repeats it.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "engine/core/Faults.h"

namespace sl {
namespace {

Options Parse(std::vector<const char*> words) {
    // The parser gets a program name as word 0, as in argv, so tests list what follows it.
    words.insert(words.begin(), "shelflife");
    return Options::Parse(Options::Program::Game, int(words.size()), words.data()).value();
}

TEST(Options, ReadsWhatIsGivenAndNamesWhatIsWrong) {
    const Options options = Parse({"--data-dir", "my saves", "--size", "800x600", "--seed", "7"});
    EXPECT_EQ(options.dataDir, "my saves");
    EXPECT_EQ(options.size, glm::ivec2(800, 600));
    EXPECT_EQ(options.seed, 7u);

    const std::vector<const char*> bad[] = {
        {"--fulscreen"}, {"--size", "800"}, {"--size", "0x0"}, {"--seed", "x"}, {"--config", "absent.json"},
    };
    for (const auto& words : bad) {
        EXPECT_THAT([&] { Parse(words); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(words[0])));
    }
}

}  // namespace
}  // namespace sl
