#pragma once

#include "engine/scene/Component.h"

namespace sl {

class Image;
class ItemArea;
class ProductSO;
class Slider;
class Text;

/// The editor of a product's retail price, shown beside a close-up of its shelf face. Confirming is the one way out.
class SetPricePanel final : public Component {
public:
    Ref<Text> price, itemName, cost, marketPrice, count, profit;
    Ref<Image> priceBg, icon;
    Ref<Slider> slider;

    /// The player has moved the slider.
    Event<> sliderChange;
    /// It has been opened at least once.
    bool inited = false;
    /// From Open to Close, even while the day summary has deactivated it.
    bool isSetPriceOn = false;

    /// The face's furniture calls these two, from SetPrice and Return.
    void Open(ItemArea& face);
    void Close();

    float CurrentPrice() const { return currentPrice; }
    void AddPrice(float amount) { InputPrice(currentPrice + amount); }
    /// Keeps it within the product's bounds, and does not round it.
    void InputPrice(float targetPrice);
    void OnSliderValueChanged(float value);
    void OpenEdit();
    void SetItemPrice();

private:
    void Update() override;
    void OnDisable() override;

    void ShowPrice(float amount);
    void UpdatePrice();
    void UpdateProfit();

    Ref<ItemArea> area;
    ProductSO* productData = nullptr;
    float currentPrice = 0, minPrice = 0, maxPrice = 0;
    bool keypadUp = false;
};

}  // namespace sl
