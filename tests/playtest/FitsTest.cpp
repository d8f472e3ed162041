#include <gmock/gmock.h>

#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::HasSubstr;

TEST(Fits, FailsLettersThatAreThereButCannotBeSeen) {
    WholeGame game;
    game.Do("stage stocked\nwait 3\nfits");
    for (const ShownWidget& shown : Scene::Get<Interface>().Shown()) {
        if (auto* text = dynamic_cast<Text*>(shown.widget)) text->SetAlpha(text->GetColor().a * 0.03f);
    }
    EXPECT_THAT(game.ErrorOf("fits"), HasSubstr("\"Shop\" cannot be seen"));
}

}  // namespace
}  // namespace sl
