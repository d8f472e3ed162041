/*
 * Gives the platform's services their screens: a banner, a consent form, full-screen ads and a
 * toast, each on a canvas of its own. One component, which survives reloads, publishes itself as
 * the ServiceScreens instance and is handed the parts as they are built. The calls of the services
 * then show, fill and hide those parts. Callbacks are kept in the component until the player
 * answers, taps or closes something. Ads and banners draw from one rotation of campaigns.
 */
#include "content/screens/services/BuiltInScreens.h"

#include "content/screens/SortOrder.h"
#include "content/screens/kit/Dialog.h"
#include "content/screens/services/AdArtwork.h"
#include "content/screens/services/AdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/hud/Modal.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "platform/builtin/ServiceScreens.h"

namespace sl {
namespace {

using namespace ui;

constexpr float kBannerRiseSeconds = 0.35f;
constexpr float kToastSeconds = 2.5f;
constexpr float kLettersReadPerSecond = 14;
constexpr float kToastFadeSeconds = 0.2f;

// The public members are filled in by the build functions below, and the overrides rely on them
// being set.
class BuiltInScreens final : public ServiceScreens {
public:
    Ref<GameObject> consent, banner;
    Ref<AdScreen> adScreen;
    Ref<CanvasGroup> toast;
    Ref<Text> toastText;

    void ShowToast(const std::string& text) override {
        toastText->SetText(text);
        toast->gameObject->SetActive(true);
        // The routine of an earlier toast would otherwise hide this one when its own time ran out.
        toasting.Stop();
        // The time is the length in bytes divided by 14, but at least 2.5 seconds: up to 35 bytes
        // get 2.5 seconds, and 70 get 5.
        toasting = StartRoutine(IE_Toast(std::max(kToastSeconds, float(text.size()) / kLettersReadPerSecond)));
    }

    void AskConsent(Callback<bool> onAnswer) override {
        // One callback is kept at a time, so a new question takes the place of one that is still
        // open.
        answered = std::move(onAnswer);
        StartRoutine(IE_OpenConsent());
    }
    void Answer(bool given) {
        consent->SetActive(false);
        // The callback is taken out before it is called, so a question asked from inside it keeps
        // its own.
        std::exchange(answered, {})(given);
    }

    void ShowAd(AdFormat format, Callback<bool> closed) override {
        // Every format but the rewarded one is shown as an interstitial.
        const auto kind = format == AdFormat::Rewarded ? AdScreen::Kind::Rewarded : AdScreen::Kind::Interstitial;
        adScreen->Show(NextCampaign(), kind, std::move(closed));
    }

    void ShowBanner(Callback<> tapped, Callback<> pageClosed) override {
        bannerTapped = std::move(tapped);
        bannerPageClosed = std::move(pageClosed);
        // Remembered so that a tap opens the page of the same campaign that the strip shows. The
        // pointer stays valid because the campaigns are constants in a static table.
        bannerCampaign = &NextCampaign();
        strip = Spawn([this](GameObject& root) { BuildBannerStrip(root, *bannerCampaign); }, banner);
        banner->SetActive(true);
        // It hangs under the canvas, so it rises as the room is made.
        rising = TweenValue(
            *this, Property::Value, [] { return 0.f; }, [](float room) { Scene::Get<Interface>().ReserveBottom(room); },
            kBannerHeight, kBannerRiseSeconds);
        // The room grows from 0 to 96 units in 0.35 seconds, even while the game is paused.
        rising.Unscaled();
    }
    void HideBanner() override {
        // The tween has to end first, or its next step would reserve room again after the 0 below.
        rising.Kill();
        Destroy(strip);
        banner->SetActive(false);
        Scene::Get<Interface>().ReserveBottom(0);
    }
    void OpenBannerPage() {
        bannerTapped();
        // A page has no countdown, so its flag says nothing and is dropped.
        adScreen->Show(*bannerCampaign, AdScreen::Kind::Page, {*this, [this](bool) { bannerPageClosed(); }});
    }

private:
    void Awake() override { instance = this; }
    // The network's banner outlives these screens when the game quits.
    void OnDestroy() override { instance = nullptr; }

    /// Each launch starts one further along.
    const Campaign& NextCampaign() { return CampaignAt(DaysAndSessionsCounter::instance->sessions + turn++); }

    // The fade in runs within `seconds` and the fade out comes after them, so a toast of 2.5
    // seconds is gone after 2.7.
    Routine IE_Toast(float seconds) {
        TweenAlpha(*toast, 1, kToastFadeSeconds).Unscaled();
        co_await RealSeconds(seconds);
        TweenAlpha(*toast, 0, kToastFadeSeconds).Unscaled();
        co_await RealSeconds(kToastFadeSeconds);
        toast->gameObject->SetActive(false);
    }

    /// Not before the player has chosen a language to read it in.
    Routine IE_OpenConsent() {
        co_await Until([] { return Refs().loadingPanel->loaded; });
        consent->SetActive(true);
    }

    Callback<bool> answered;
    Callback<> bannerTapped, bannerPageClosed;
    Ref<GameObject> strip;
    const Campaign* bannerCampaign = nullptr;
    RoutineHandle toasting;
    Tween rising;
    // Counts the ads and banners so far and is added to the number of sessions. With six
    // campaigns, session 7 begins at index 1 and goes on to 2.
    int turn = 0;
};

// With a canvas for each screen, the sort order decides what covers what, not the order of
// building.
GameObject& CanvasAt(GameObject& parent, const char* name, int sortOrder) {
    GameObject& canvas = parent.AddChild(name);
    canvas.Add<Canvas>(sortOrder);
    return canvas;
}

// The form has no close button, so the player leaves it by one of its two answers, and both go
// through Answer, which hides it.
Ref<GameObject> BuildConsentForm(GameObject& canvas, BuiltInScreens& screens) {
    const auto form =
        Dialog(canvas, "Consent", "consent.title", {.width = 1120, .icon = Icon::Shield, .closable = false});
    form.root->SetActive(false);
    form.root->Add<Modal>(Takes{.input = true, .time = true});
    const struct {
        Icon icon;
        Color color;
        const char* text;
    } points[] = {
        {Icon::Store, theme::kBrand, "consent.brands"},
        {Icon::Gift, theme::kAction, "consent.rewards"},
        {Icon::Lock, theme::kEnergy, "consent.privacy"},
    };
    for (const auto& point : points) {
        const auto row = Row(Card(form.body, "Point", Wide()), {.gap = 24, .padding = {28, 22}});
        Medallion(row, "Icon", point.icon, point.color);
        Label(row, "Text", point.text, theme::kBody.Left(), Grow());
    }
    const auto answers = Row(form.body, "Answers", Wide(), {.gap = 24, .padding = {0, 0, 0, 12}});
    PillButton(answers, "Decline", "consent.decline", theme::kSlate, Width(440))
        ->clicked.Subscribe(screens, [&screens] { screens.Answer(false); });
    PillButton(answers, "Accept", "consent.accept", theme::kAction, Width(440), Icon::Check)
        ->clicked.Subscribe(screens, [&screens] { screens.Answer(true); });
    return form.root;
}

/// It hangs under the canvas, in the room that it keeps the canvases out of.
Ref<GameObject> BuildBanner(GameObject& canvas, BuiltInScreens& screens) {
    const auto banner = Group(canvas, "Banner", At(Anchor::Bottom, {0, -kBannerHeight}).Wide().Height(kBannerHeight));
    banner->SetActive(false);
    // The whole banner is the button, so the strips that are spawned and destroyed inside it need
    // no wiring of their own.
    banner->Add<Button>().clicked.Subscribe(screens, &BuiltInScreens::OpenBannerPage);
    return banner;
}

void BuildToast(GameObject& canvas, BuiltInScreens& screens) {
    const auto plate = Patch(canvas, "NativeToast", theme::kPaper, At(Anchor::Bottom, {0, 200}));
    plate->SetStyle({.radius = BoxStyle::kRound, .shadow = 24, .shadowDrop = 6, .shadowColor = kBlack.WithAlpha(0.4f)});
    const auto row = Row(plate, Flow{.padding = {24, 18, 40, 18}});
    row->SetActive(false);
    Medallion(row, "Icon", Icon::Store, theme::kBrand, Sized(56, 56));
    screens.toastText = Label(row, "Text", {}, theme::kLabel.Verbatim());
    screens.toast = row->Add<CanvasGroup>();
    // Starts clear, so that the first toast has something to fade in from.
    screens.toast->SetAlpha(0);
}

}  // namespace

void BuildBuiltInScreens(GameObject& root) {
    // They belong to the platform, which a reload does not touch.
    if (ServiceScreens::instance) return;
    GameObject& object = root.AddChild("Services");
    object.survivesReload = true;
    // The component has to exist before the canvases, because their buttons subscribe to it while
    // they are being built.
    auto& screens = object.Add<BuiltInScreens>();
    screens.banner = BuildBanner(CanvasAt(object, "BannerCanvas", order::kBanner), screens);
    screens.consent = BuildConsentForm(CanvasAt(object, "ConsentCanvas", order::kConsent), screens);
    screens.adScreen = AdScreen::Build(CanvasAt(object, "AdCanvas", order::kFullScreenAd));
    BuildToast(CanvasAt(object, "SystemCanvas", order::kSystem), screens);
}

}  // namespace sl
