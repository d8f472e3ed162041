#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace sl {

class RecyclingList;

/// What a RecyclingList asks about its rows.
class ListSource {
public:
    virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// Takes a row from `scroller.GetCellView` and fills it in.
    virtual Ref<GameObject> GetCellView(RecyclingList& scroller, int dataIndex) = 0;

protected:
    ~ListSource() = default;
};

/// A vertical list that keeps only the rows in view, and fills those that leave it with the ones that come.
class RecyclingList final : public ScrollView {
public:
    float gap = 0;
    Insets padding;

    /// `newSource` is a component and a ListSource. The rows are made at the list's next update.
    template <class Source>
    void SetSource(Source& newSource) {
        source = &newSource;
        sourceId = newSource.Id();
        ReloadData();
    }
    /// Asks for every row again, and goes back to the top.
    void ReloadData();
    /// A spare row, or else a new one. All rows of a list come from one template.
    Ref<GameObject> GetCellView(const Template& rowTemplate);

private:
    struct Row {
        int index;
        Ref<GameObject> view;
    };

    void LateUpdate() override;
    void MeasureRows();
    void ShowRows();

    ListSource* source = nullptr;
    ObjectId sourceId;
    bool reloading = false;
    /// How far down each row starts, and then where one more would.
    std::vector<float> tops;
    std::vector<Row> rows;
    std::vector<Ref<GameObject>> spares;
};

}  // namespace sl
