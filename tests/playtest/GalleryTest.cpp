#include <fstream>

#include "engine/scene/Input.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using Script = std::vector<std::string>;

bool IsShot(const std::string& line) {
    return line.starts_with("shot ");
}

/// The gallery's script, as one for each new game that it starts.
std::vector<Script> GalleryGames() {
    std::ifstream file(GALLERY_SCRIPT);
    std::vector<Script> games(1);
    for (std::string line; std::getline(file, line);) {
        if (line == "start-over") {
            games.emplace_back();
        } else if (!line.starts_with("photo ")) {
            games.back().push_back(line);
        }
    }
    return games;
}

void ExpectFitsEveryShape(WholeGame& game, const std::string& shot) {
    // Ending on the shape that the script is written for.
    for (const int width : {960, 1600, 1280}) {
        Scene::Get<Input>().screen.size = {width, 720};
        game.Frames();
        EXPECT_EQ(game.ErrorOf("fits"), "") << shot << " at " << width << "x720";
    }
}

/// Each language plays from the start: switching on an open panel would miss the texts that are written as it opens.
class Gallery : public testing::TestWithParam<std::string> {};

TEST_P(Gallery, EveryScreenFitsEveryShape) {
    int shots = 0;
    for (const Script& script : GalleryGames()) {
        if (std::ranges::none_of(script, IsShot)) continue;
        WholeGame game(WholeGame::AsNewPlayer{}, {.size = {1280, 720}});
        game.Do("language " + GetParam());
        for (const std::string& line : script) {
            if (IsShot(line)) {
                ExpectFitsEveryShape(game, line);
                // A lesson's arrow points at its thing in the world, never at a control or a card.
                if (line.find("/lessons/") != std::string::npos) {
                    EXPECT_EQ(game.ErrorOf("arrow"), "") << line;
                }
                ++shots;
            } else {
                game.Do(line);
            }
        }
    }
    EXPECT_GT(shots, 0);
}

INSTANTIATE_TEST_SUITE_P(, Gallery, testing::Values("en", "es", "de", "fr"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sl
