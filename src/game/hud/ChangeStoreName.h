#pragma once

#include "engine/scene/Component.h"

namespace sl {

class TextField;

/// The dialog that names the store. The first naming is free and cannot be skipped; a later one costs an ad.
class ChangeStoreName final : public Component {
public:
    Ref<TextField> storeNameInput;
    Ref<GameObject> confirmNormal, confirmRW, closeBtn;

    void Open();
    void Confirm(bool isRw);
    void Close();

private:
    void OnEnable() override;
    void ChangeName();
};

}  // namespace sl
