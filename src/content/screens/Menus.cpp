/*
 * Builds the menus and notices once, and stores the results in UIManager and SceneReferences for
 * the rest of the game. The dialogs made here are pop-ups that stay hidden until opened, and their
 * buttons call the component on the dialog's root where there is one. The order in BuildMenus
 * matters, because the loading screen reads the language panel that the first call stores.
 */
#include "content/screens/Menus.h"

#include "content/screens/DaySummaryScreen.h"
#include "content/screens/LevelUpScreen.h"
#include "content/screens/LoadingScreen.h"
#include "content/screens/Panels.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/ShipmentLesson.h"
#include "engine/text/Localization.h"
#include "game/computer/DaySumaryPanel.h"
#include "game/core/LanguagePanel.h"
#include "game/core/SceneReferences.h"
#include "game/hud/ChangeStoreName.h"
#include "game/hud/UIManager.h"
#include "game/hud/WhatsNew.h"
#include "game/progression/LevelUpPanel.h"

namespace sl {

using namespace ui;

namespace {

constexpr size_t kLongestStoreName = 20;

// One look of a language button, filling it. The name takes its colour from the background through
// theme::TextOn, and only the selected look has the tick.
Ref<GameObject> LanguageFace(Node button, const Language& language, bool selected) {
    const Color color = selected ? theme::kBrand : theme::kCard;
    auto face =
        Row(Patch(button, selected ? "Selected" : "Deselected", color, Fill()), {.gap = 20, .padding = {24, 0}});
    std::string code = language.code;
    // Works on a copy, so the code in the language table keeps its case.
    for (char& letter : code) letter = char(std::toupper(letter));
    auto disc = Patch(face, "Code", selected ? kWhite : theme::kSand, Sized(80, 80), BoxStyle::kRound);
    Label(disc, "Text", Plain(code), theme::kHeading.Sized(30).Colored(selected ? theme::kBrandText : theme::kInk),
          Fill());
    Label(face, "Name", Plain(language.name), theme::kHeading.Left().Colored(theme::TextOn(color)), Grow());
    if (selected) Symbol(face, "Tick", Icon::CheckCircle);
    return face;
}

LanguagePanel& BuildLanguagePicker(GameObject& root) {
    // Not closable from its frame; the Continue button below is the way out. It holds kFullScreen
    // instead of the default kDialog.
    const DialogParts dialog = PopUp(root, "LanguagePanel", order::kLanguage, "language.title",
                                     {.width = 1040, .icon = Icon::Language, .closable = false}, kFullScreen);
    auto& panel = dialog.root->Add<LanguagePanel>();
    auto grid = Grid(Group(dialog.body, "Languages", Wide()), 2, {.gap = 20, .padding = {0, 8}});
    // The position in kLanguages is the number passed to SetLanguage and also the place in
    // btnList, so the three must keep the same order.
    for (int i = 0; i < int(kLanguages.size()); ++i) {
        auto button = BlankButton(grid, kLanguages[i].code, theme::kCard, Wide().Height(136));
        button->clicked.Subscribe(panel, [&panel, i] { panel.SetLanguage(i); });
        auto& choice = button->gameObject->Add<LanguageBtn>();
        // Both looks lie on top of each other in the button, and LanguageBtn holds the two so that
        // one can be shown at a time.
        choice.selected = LanguageFace(button->face, kLanguages[i], true);
        choice.deselected = LanguageFace(button->face, kLanguages[i], false);
        panel.btnList.push_back(choice);
    }
    PillButton(dialog.body, "Continue", "language.continue", theme::kAction, Fit().AtLeast(420, theme::kControlSize))
        ->clicked.Subscribe(panel, &LanguagePanel::Close);
    return panel;
}

// Two buttons share the dialog: the plain one calls Confirm(false), and the one with the ad icon
// calls Confirm(true). The component gets both objects and the close button, since this function
// itself hides none of them.
ChangeStoreName& BuildStoreNameDialog(GameObject& root) {
    const DialogParts dialog = PopUp(root, "StoreName", order::kDialog, "storeName.title", {.icon = Icon::Store});
    auto& naming = dialog.root->Add<ChangeStoreName>();
    naming.closeBtn = dialog.close->gameObject;
    dialog.close->clicked.Subscribe(naming, &ChangeStoreName::Close);

    Label(dialog.body, "Prompt", "storeName.prompt", theme::kBody, Wide());
    naming.storeNameInput = InputField(dialog.body, "Name", "storeName.placeholder", Wide());
    naming.storeNameInput->maxLength = kLongestStoreName;

    auto confirm = PillButton(dialog.body, "Confirm", "storeName.confirm", theme::kAction,
                              Fit().AtLeast(420, theme::kControlSize), Icon::Check);
    confirm->clicked.Subscribe(naming, [&naming] { naming.Confirm(false); });
    naming.confirmNormal = confirm->gameObject;
    // Enter must not start the ad that a renaming costs.
    naming.storeNameInput->submitted.Subscribe(naming, [&naming](const std::string&) {
        // With the plain button hidden, Enter does nothing and the name waits for a tap.
        if (naming.confirmNormal->ActiveSelf()) naming.Confirm(false);
    });
    auto rename = PillButton(dialog.body, "Rename", "storeName.rename", theme::kAction,
                             Fit().AtLeast(420, theme::kControlSize), Icon::Ad);
    rename->clicked.Subscribe(naming, [&naming] { naming.Confirm(true); });
    naming.confirmRW = rename->gameObject;
    return naming;
}

Ref<GameObject> BuildWhatsNew(GameObject& root) {
    const DialogParts dialog =
        PopUp(root, "WhatsNew", order::kDialog, "whatsNew.title", {.icon = Icon::Celebration, .closable = false});
    dialog.root->Add<WhatsNew>().versionText = Chip(dialog.body, "Version", {}, theme::kBrand);
    IconLine(dialog.body, "Products", Icon::Basket, theme::kBrand, "whatsNew.products");
    IconLine(dialog.body, "Cashiers", Icon::Badge, theme::kEnergy, "whatsNew.cashiers");
    IconLine(dialog.body, "Decor", Icon::Palette, theme::kDanger, "whatsNew.decor");
    DismissButton(dialog, "whatsNew.ok");
    return dialog.root;
}

// Has no component of its own, only fixed lines and the OK button, so the dialog's root is all
// that the caller needs.
Ref<GameObject> BuildConversionNotice(GameObject& root) {
    const DialogParts dialog =
        PopUp(root, "DataConverted", order::kDialog, "converted.title", {.icon = Icon::History, .closable = false});
    IconLine(dialog.body, "Kept", Icon::CheckCircle, theme::kBrand, "converted.kept");
    IconLine(dialog.body, "Refund", Icon::Wallet, theme::kEnergy, "converted.refund");
    DismissButton(dialog);
    return dialog.root;
}

}  // namespace

// refs.uiManager must already be set, as the first line writes through it.
void BuildMenus(GameObject& root, SceneReferences& refs) {
    refs.uiManager->languagePanel = BuildLanguagePicker(root);
    refs.uiManager->whatsNew = BuildWhatsNew(root);
    refs.uiManager->productShipmentTutorial = BuildShipmentLesson(root);
    refs.changeStoreName = BuildStoreNameDialog(root);
    refs.dataConvertInfo = BuildConversionNotice(root);
    refs.uiManager->daySummaryPanel = BuildDaySummary(root);
    refs.uiManager->levelUpPanel = BuildLevelUp(root);
    BuildSettings(root, refs);
    // Has to follow BuildLanguagePicker, or the loading screen would take a language panel that is
    // not set yet.
    BuildLoadingScreen(root, refs);
}

}  // namespace sl
