#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/computer/Tabs.h"

namespace sl {

template <class T>
class PCGridPanel;

/// One cell of a list. It is filled with another entry whenever its row is reused.
template <class T>
class PCScrollRowCellView : public Component {
public:
    /// Shown only while the cell has an entry. It is named after the entry.
    Ref<GameObject> container;
    Ref<PCGridPanel<T>> gridPanel;

    /// `data` is null past the end of the list.
    virtual void SetData(T* data, PCGridPanel<T>& pCGridPanel) {
        container->SetActive(data != nullptr);
        if (!data) return;
        container->name = data->name;
        gridPanel = pCGridPanel;
        LoadData(*data);
    }
    virtual void LoadData(T& data) = 0;
};

/// One row of a list.
template <class T>
class PCScrollCellView final : public Component {
public:
    std::vector<Ref<PCScrollRowCellView<T>>> rowCellViews;

    void SetData(const std::vector<T*>& data, size_t startingIndex, PCGridPanel<T>& pCGridPanel) {
        for (size_t index = startingIndex; const auto& cell : rowCellViews) {
            cell->SetData(index < data.size() ? data[index] : nullptr, pCGridPanel);
            ++index;
        }
    }
};

/// A second-level page that lists catalog entries, several to a row.
template <class T>
class PCGridPanel : public SmallTabPanel, public ListSource {
public:
    Ref<RecyclingList> scroller;
    /// Builds an object with a PCScrollCellView of `numberOfCellsPerRow` cells.
    Template rowTemplate;
    int numberOfCellsPerRow = 2;
    float cellHeight = 440;
    Event<const std::vector<T*>&> onDataLoaded;

    /// In display order.
    const std::vector<T*>& Data() const { return _data; }
    void SetData(std::vector<T*> data) {
        _data = std::move(data);
        RefreshData();
    }
    /// Fills every row afresh, and goes back to the top.
    virtual void RefreshData() { scroller->ReloadData(); }

protected:
    void OnStart() override {
        scroller->SetSource(*this);
        _data = LoadData();
        onDataLoaded.Raise(_data);
    }
    /// The page's whole list. It is asked for once.
    virtual std::vector<T*> LoadData() = 0;

private:
    int GetNumberOfCells(RecyclingList&) override {
        return (int(_data.size()) + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
    }
    float GetCellViewSize(RecyclingList&, int) override { return cellHeight; }
    Ref<GameObject> GetCellView(RecyclingList& list, int dataIndex) override {
        const Ref<GameObject> row = list.GetCellView(rowTemplate);
        const int first = dataIndex * numberOfCellsPerRow;
        row->name = "Cell " + std::to_string(first) + " to " + std::to_string(first + numberOfCellsPerRow - 1);
        row->Get<PCScrollCellView<T>>()->SetData(_data, first, *this);
        return row;
    }

    std::vector<T*> _data;
};

}  // namespace sl
