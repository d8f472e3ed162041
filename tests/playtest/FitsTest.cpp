/*
 * Plants faults in a layout that `fits` has just passed and expects the command to name them.
 * OnScreen finds a widget by the end of its path or by its words, Slide moves it, and the next
 * `fits` must report the matching fault. A toast on its way over some words is the exception, told
 * in the answer but not as an error.
 */
#include <gmock/gmock.h>

#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Fits, FailsLettersThatAreThereButCannotBeSeen) {
    WholeGame game;
    game.Do("stage stocked\nwait 3\nfits");
    for (const ShownWidget& shown : Scene::Get<Interface>().Shown()) {
        // Opaque letters go from an alpha of 1 to 0.03: still among the shown widgets, but too
        // faint to read.
        if (auto* text = dynamic_cast<Text*>(shown.widget)) text->SetAlpha(text->GetColor().a * 0.03f);
    }
    EXPECT_THAT(game.ErrorOf("fits"), HasSubstr("\"Shop\" cannot be seen"));
}

/// The object on the screen whose path ends so, or one showing those words.
GameObject& OnScreen(std::string_view wanted) {
    for (const ShownWidget& shown : Scene::Get<Interface>().Shown()) {
        const auto* text = dynamic_cast<Text*>(shown.widget);
        // "Shortcuts/Decor" matches HUD/Consistent/Shortcuts/Decor but not the objects beneath it,
        // whose paths end otherwise. The first match wins.
        if (shown.widget->gameObject->Path().ends_with(wanted) || (text && text->GetText() == wanted)) {
            return *shown.widget->gameObject;
        }
    }
    throw std::runtime_error(std::string(wanted) + " is not on the screen");
}

void Slide(std::string_view wanted, Vec2 by) {
    Transform& transform = *OnScreen(wanted).transform;
    // Relative to the parent, with a positive y leading up; the depth stays as it was.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(by, 0));
}

TEST(Fits, FailsWordsThatAreDrawnOverOrCutOff) {
    struct Case {
        const char* name;
        const char* script;
        const char* moved;
        Vec2 by;
        const char* fault;
    };
    const Case cases[] = {
        {"a button slid half over its neighbour's label",
         "",
         "Shortcuts/Decor",
         {-80, 0},
         "of \"Shop\" drawn over by HUD/Consistent/Shortcuts/Decor"},
        {"a button slid right over its neighbour",
         "",
         "Shortcuts/Decor",
         {-140, 0},
         "Shortcuts/Shop cannot be reached anywhere"},
        {"a button lifted through the top of the screen",
         "",
         "Shortcuts/Shop",
         {0, 230},
         "Shop/Face/Label runs off the top of the screen"},
        {"a list's words lifted into its mask",
         "tap Shop\nwait 1.5\ntap Cereal/Foot/Add\ntap Cart\nwait 3",
         "Cereal Sunmeadow",
         {0, 80},
         "has \"Cereal Sunmeadow\" cut off at the top by its mask"},
    };
    for (const Case& planted : cases) {
        WholeGame game;
        // `fits` runs once before the slide, so that a fault found afterwards comes from the
        // slide.
        game.Do(std::string("stage stocked\nwait 3\n") + planted.script + "\nfits");
        Slide(planted.moved, planted.by);
        game.Do("wait 0.1");
        EXPECT_THAT(game.ErrorOf("fits"), HasSubstr(planted.fault)) << planted.name;
    }
}

TEST(Fits, TellsOfAToastPassingOverWordsWithoutFailing) {
    WholeGame game;
    // Only 0.8 seconds after the last tap, against 3 in the list's case above, so that the toast
    // is still over the words.
    const Json answer = game.Do("stage stocked\ntap Shop\nwait 1.5\ntap Cereal/Foot/Add\ntap Cart\nwait 0.8\nfits");
    // Dump() writes JSON, in which the quotes around Cart are escaped; the pattern needs their
    // backslashes as well.
    EXPECT_THAT(answer["passing"].Dump(), HasSubstr("of \\\"Cart\\\" drawn over by ToastCanvas/Toast"));
}

}  // namespace
}  // namespace sl
