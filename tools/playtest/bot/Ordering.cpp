/*
 * Shops on the game's computer by tapping through its pages. OpenList brings up a list from
 * wherever the last visit ended, and ScrollToAndTap finds a card's button in it. BuyCart gathers
 * all its orders in the cart and pays once at the end, while BuyCard buys straight from the card.
 */
#include "playtest/bot/Ordering.h"

#include "engine/ui/Interface.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/core/ItemSO.h"
#include "game/hud/UIManager.h"
#include "playtest/Fingers.h"
#include "playtest/bot/Handling.h"

namespace sl::bot {
namespace {

constexpr int kScrollingFinger = 95;
constexpr float kPageSeconds = 0.8f;
constexpr int kMostSwipes = 24;

void Turn(Playtest& test, std::string_view control) {
    Tap(test, control);
    test.Wait(kPageSeconds);
}

void OpenList(Playtest& test, std::string_view page, std::string_view list) {
    if (!Refs().uiManager->pcPanel->IsOpening()) Turn(test, "Shortcuts/Shop");
    // An open list has to be left before another page can be chosen; without a Back button this
    // does nothing.
    if (TryTap(test, "Head/Back")) test.Wait(kPageSeconds);
    Turn(test, page);
    Turn(test, list);
}

/// Drags the list up (1) or down (-1) by a third of the screen, and stops it before letting go.
void Swipe(Playtest& test, float direction) {
    constexpr int kMovingFrames = 6, kRestingFrames = 8;
    const Vec2 size = Scene::Get<Interface>().Size();
    // Dragging up starts at a third of the height and ends at two thirds; dragging down goes the
    // other way.
    Vec2 point = size * Vec2(0.25f, 0.5f - direction / 6);
    FeedFinger(kScrollingFinger, TouchPhase::Began, point);
    for (int frame = 0; frame < kMovingFrames; ++frame) {
        test.Frames();
        point.y += direction * size.y / 3 / kMovingFrames;
        FeedFinger(kScrollingFinger, TouchPhase::Moved, point);
    }
    test.Frames(kRestingFrames);
    FeedFinger(kScrollingFinger, TouchPhase::Ended, point);
    test.Frames(2);
}

void ScrollToAndTap(Playtest& test, const std::string& control) {
    // Up to 24 swipes one way, then up to 24 the other, as the list may have been left scrolled. A
    // control already within reach takes no swipe at all.
    for (float direction : {1.f, -1.f}) {
        for (int swipe = 0; swipe < kMostSwipes && !ReachControl(control); ++swipe) Swipe(test, direction);
    }
    Tap(test, control);
}

}  // namespace

void BuyCart(Playtest& test, const std::vector<Order>& orders) {
    std::optional<ItemType> shown;
    for (const Order& order : orders) {
        const ItemType type = order.GetItemData().type;
        // `shown` starts empty and so differs from any type: the first order opens a list, and
        // later ones only when the type changes. Two products followed by a shelf open two lists.
        if (shown != type) OpenList(test, "StoreTab", type == ItemType::Product ? "ProductsTab" : "FurnitureTab");
        // What an interrupted visit left in the cart would be bought twice.
        if (!shown && Refs().uiManager->pcPanel->gameObject->GetInChildren<StorePanel>()->TotalPackageCount() > 0) {
            Turn(test, "Cart");
            Turn(test, "Actions/Clear");
            // Nothing is bought on this visit; the caller has to come back with its orders. The
            // cart is only checked before the first order, since after that it holds this visit's
            // own packages.
            return;
        }
        shown = type;
        // One tap for each package: an amount of 3 taps Add three times, normally without
        // scrolling again.
        for (int package = 0; package < order.amount; ++package) ScrollToAndTap(test, order.itemDataKey + "/Foot/Add");
    }
    Turn(test, "Cart");
    Turn(test, "Actions/Buy");
}

void BuyCard(Playtest& test, std::string_view tab, const std::string& card) {
    OpenList(test, "ManageTab", tab);
    ScrollToAndTap(test, card + "/Foot/Buy");
    test.Wait(kPageSeconds);
}

}  // namespace sl::bot
