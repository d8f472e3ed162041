/*
 * Narrows the product list to what the switched-on filter toggles admit. The group keeps the full
 * list when the panel loads it. Each toggle handler brings the other toggles into line, then
 * EvaluateFilter rebuilds the shown list and gives it to the panel.
 */
#include "game/computer/ProductFilters.h"

#include "engine/ui/Toggle.h"
#include "game/computer/ItemLists.h"

namespace sl {

bool ProductFilterContainer::Passes(const ProductSO& product) const {
    return std::ranges::count(product.containerTypes, container) > 0;
}

bool ProductFilterRecent::Passes(const ProductSO& product) const {
    return productsPanel->recentProducts.contains(&product);
}

void ProductFilterGroup::Awake() {
    // PCGridPanel raises its list once, from OnStart, so a later subscription would miss it.
    gridPanel->onDataLoaded.Subscribe(*this, &ProductFilterGroup::SetData);
}

void ProductFilterGroup::SetData(const std::vector<ProductSO*>& list) {
    // A copy, because EvaluateFilter makes the panel replace its own list with the filtered one.
    data = list;
    if (allToggle->IsOn()) {
        OnAllToggle();
    } else if (recentToggle->IsOn()) {
        OnRecentToggle();
    } else {
        OnContainerToggle();
    }
}

void ProductFilterGroup::OnAllToggle() {
    recentToggle->SetOnSilently(false);
    // Switching this toggle off clears the container toggles too, which leaves the list empty.
    for (const Ref<Toggle>& toggle : containerToggles) toggle->SetOnSilently(allToggle->IsOn());
    EvaluateFilter();
}

void ProductFilterGroup::OnRecentToggle() {
    allToggle->SetOnSilently(false);
    for (const Ref<Toggle>& toggle : containerToggles) toggle->SetOnSilently(false);
    EvaluateFilter();
}

void ProductFilterGroup::OnContainerToggle() {
    allToggle->SetOnSilently(std::ranges::all_of(containerToggles, &Toggle::IsOn));
    recentToggle->SetOnSilently(false);
    EvaluateFilter();
}

// Products come out grouped by toggle. One that passes two container filters appears once, where
// the first of them put it.
void ProductFilterGroup::EvaluateFilter() {
    std::vector<ProductSO*> shown;
    const auto admit = [&](const Ref<Toggle>& toggle) {
        if (!toggle->IsOn()) return;
        const ProductFilter& filter = *toggle->gameObject->Get<ProductFilter>();
        for (ProductSO* product : data) {
            if (filter.Passes(*product) && std::ranges::count(shown, product) == 0) shown.push_back(product);
        }
    };
    admit(allToggle);
    admit(recentToggle);
    std::ranges::for_each(containerToggles, admit);
    gridPanel->SetData(std::move(shown));
}

}  // namespace sl
