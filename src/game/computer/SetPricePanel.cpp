#include "game/computer/SetPricePanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/services/TrackerManager.h"
#include "game/world/Container.h"
#include "game/world/ItemArea.h"
#include "game/world/Player.h"

namespace sl {

namespace {

/// The least price, as a share of the unit's cost, and the most, of its market price.
constexpr float kLeastOfCost = 0.8f;
constexpr float kMostOfMarket = 2.5f;
/// The band about the market price that shows green. A price on its edge is in it, whatever float error there is.
constexpr float kFairLow = 0.9f, kFairHigh = 1.3f, kFairSlack = 1e-4f;
constexpr Color kFairColor = Color::Hex(0x24BC54);
constexpr Color kUnfairColor = Color::Hex(0xBB0000);

}  // namespace

void SetPricePanel::Open(ItemArea& face) {
    area = face;
    productData = face.productData;
    if (!productData) return face.container->Return();
    gameObject->SetActive(true);
    inited = isSetPriceOn = true;
    // A carried carton would be in the way of the close-up.
    Refs().player->DisableFirstPersonCamera(*this, true);

    icon->SetSprite(productData->itemIcon);
    itemName->SetText(productData->itemName + "\n<#00CAFF>" + productData->itemBrand);
    count->SetText(fmt::format("x{}", face.itemList.size()));
    cost->SetText(MoneyText(productData->GetUnitPrice()));
    marketPrice->SetText(MoneyText(productData->marketPrice));
    minPrice = productData->GetUnitPrice() * kLeastOfCost;
    maxPrice = productData->marketPrice * kMostOfMarket;
    slider->SetRange(minPrice, maxPrice);
    ShowPrice(productData->price);
}

void SetPricePanel::Close() {
    isSetPriceOn = false;
    gameObject->SetActive(false);
    Refs().player->DisableFirstPersonCamera(*this, false);
}

void SetPricePanel::InputPrice(float targetPrice) {
    keypadUp = false;
    if (productData) ShowPrice(std::min(std::max(targetPrice, minPrice), maxPrice));
}

void SetPricePanel::OnSliderValueChanged(float value) {
    if (!productData) return;
    sliderChange.Raise();
    ShowPrice(RoundToCents(value));
}

void SetPricePanel::OpenEdit() {
    Refs().uiManager->numpadKeyboard->Init({*this, &SetPricePanel::InputPrice}, "$",
                                           LocalizedString("price.keypadTitle").Get(),
                                           {*this, [this] { keypadUp = false; }});
    keypadUp = true;
}

void SetPricePanel::SetItemPrice() {
    if (productData) {
        productData->SetPrice(currentPrice);
        TrackerManager::instance->TrackSetPrice(productData->itemName, currentPrice / productData->marketPrice * 100);
    }
    if (area) area->container->Return();
}

void SetPricePanel::Update() {
    // Fire has taken the furniture, and its holds on the screen with it.
    if (!area) Close();
}

void SetPricePanel::OnDisable() {
    if (keypadUp && !gameObject->Doomed()) Refs().uiManager->numpadKeyboard->Cancel();
}

void SetPricePanel::ShowPrice(float amount) {
    currentPrice = amount;
    slider->SetValueSilently(amount);
    UpdatePrice();
    UpdateProfit();
}

void SetPricePanel::UpdatePrice() {
    const float share = currentPrice / productData->marketPrice;
    const bool fair = share >= kFairLow - kFairSlack && share <= kFairHigh + kFairSlack;
    price->SetText(MoneyText(currentPrice));
    priceBg->SetColor(fair ? kFairColor : kUnfairColor);
}

void SetPricePanel::UpdateProfit() {
    const float gain = currentPrice - productData->GetUnitPrice();
    const bool loss = RoundToCents(gain) < 0;
    // What rounds to nothing must not read "$-0.00".
    profit->SetArguments(loss ? "<#FF0000>$" + TwoDecimals(gain) : "<#00FF00>$" + TwoDecimals(std::abs(gain)));
}

}  // namespace sl
