#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class ContainerSO;
class ProductSO;
class ProductsPanel;
class Toggle;

/// On a filter toggle's object: says which products that toggle stands for.
class ProductFilter : public Component {
public:
    virtual bool Passes(const ProductSO& product) const = 0;
};

class ProductFilterAll final : public ProductFilter {
    bool Passes(const ProductSO&) const override { return true; }
};

class ProductFilterContainer final : public ProductFilter {
public:
    const ContainerSO* container = nullptr;

private:
    bool Passes(const ProductSO& product) const override;
};

class ProductFilterRecent final : public ProductFilter {
public:
    Ref<ProductsPanel> productsPanel;

private:
    bool Passes(const ProductSO& product) const override;
};

/// Keeps the filter toggles consistent with each other, and the product list to what they let through.
class ProductFilterGroup final : public Component {
public:
    Ref<ProductsPanel> gridPanel;
    Ref<Toggle> allToggle, recentToggle;
    std::vector<Ref<Toggle>> containerToggles;

    void OnAllToggle();
    void OnRecentToggle();
    void OnContainerToggle();

private:
    void Awake() override;
    void SetData(const std::vector<ProductSO*>& list);
    void EvaluateFilter();

    std::vector<ProductSO*> data;
};

}  // namespace sl
