#include "game/progression/OnlineGift.h"

#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/hud/effects/Loops.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kPingTimeout = 5;
constexpr float kRetryDelay = 1;
constexpr float kCheckInterval = 5;
constexpr int kSecondsPerHour = 3600;

}  // namespace

std::string HoursMinutesAndSeconds(float seconds) {
    const int whole = std::max(0, int(seconds));
    return fmt::format("{:02}:{}", whole / kSecondsPerHour, MinutesAndSeconds(whole % kSecondsPerHour));
}

void OnlineGift::SetOnlineTimer(float time) {
    onlineTime = std::max(0.f, time);
    currentSecond.reset();
}

Routine OnlineGift::IE_CheckInternet() {
    while (true) {
        co_await IE_Ping();
        if (!*pingAnswer) {
            co_await RealSeconds(kRetryDelay);
            co_await IE_Ping();
        }
        internet = *pingAnswer;
        co_await RealSeconds(kCheckInterval);
    }
}

Routine OnlineGift::IE_Ping() {
    pingAnswer.reset();
    Host().http->Head(Host().config.connectivityUrl, kPingTimeout,
                      {*this, [this](const HttpResponse& response) { pingAnswer = response.Ok(); }});
    co_await Until([this] { return pingAnswer.has_value(); });
}

void OnlineGift::Update() {
    if (!internet) {
        countDownTimer->SetText("Offline!");
        currentSecond.reset();
        giftCountVisual->SetActive(true);
        giftCount->SetText("!");
        return btn->SetEnabled(false);
    }
    Count();
    const auto ready = std::ranges::count_if(
        giftMilestones, [this](const OnlineGiftMileStone* gift) { return Reached(*gift) && !gift->Claimed(); });
    giftCountVisual->SetActive(ready > 0);
    giftCount->SetText(std::to_string(ready));
    btn->SetEnabled(ready > 0);
}

void OnlineGift::Count() {
    if (onlineTime > giftMilestones.back()->GetTime()) return countDownTimer->SetText("Complete!");
    onlineTime += Time::UnscaledDelta();
    if (std::exchange(currentSecond, int(onlineTime)) == int(onlineTime)) return;
    for (const OnlineGiftMileStone* gift : giftMilestones) {
        if (gift->GetTime() < onlineTime) continue;
        return countDownTimer->SetText(HoursMinutesAndSeconds(gift->GetTime() - onlineTime));
    }
}

}  // namespace sl
