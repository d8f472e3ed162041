#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace sl {
namespace {

TEST(Log, ALongLineIsCutAtAWholeCharacterWhateverItHolds) {
    const struct {
        std::string text, kept;
    } cases[] = {
        {std::string(1999, 'a') + "é" + std::string(100, 'b'), std::string(1999, 'a')},
        // Bytes that only ever continue a character: there is no whole one to cut at.
        {std::string(3000, '\x80'), ""},
    };
    for (const auto& c : cases) {
        Log::Loss("{}", c.text);
        const std::string logged = Log::Recent().back().text;
        EXPECT_EQ(logged.substr(0, logged.find("…")), c.kept);
        EXPECT_NE(logged.find(std::to_string(c.text.size() - c.kept.size()) + " more bytes"), std::string::npos);
    }
}

}  // namespace
}  // namespace sl
