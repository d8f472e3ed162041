/*
 * Lists decorations by kind and lets each row buy, apply or preview its own. A row picks its
 * buttons from the saved state, the store's level and the price, and each purchase or change of
 * decoration goes through Changed, which reports it and redraws the row and the list. The page
 * hands a preview request on to the shared carousel.
 */
#include "game/computer/DecorLists.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/computer/DecorPreviewPanel.h"
#include "game/computer/ManageLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/TrackerManager.h"

namespace sl {

void DecorSmallPanel::ShowDecorPreview(DecorSO& decor) {
    decorPreviewPanel->Open(*this, decor);
}

void DecorSmallPanel::OnDeselected() {
    PCGridPanel::OnDeselected();
    if (decorPreviewPanel->gameObject->ActiveSelf()) decorPreviewPanel->Close();
}

void DecorSmallPanel::OnStart() {
    PCGridPanel::OnStart();
    // What is on sale depends on the store's level, so the rows are redrawn when it changes.
    Refs().storeDatabase->onLevelUpdate.Subscribe(*this, &DecorSmallPanel::RefreshData);
}

void DecorSmallPanel::OnDisable() {
    // Hides the carousel at once, without its closing animation. The reference may be empty by
    // now, hence the test.
    if (decorPreviewPanel) decorPreviewPanel->gameObject->SetActive(false);
}

std::vector<DecorSO*> DecorSmallPanel::LoadData() {
    std::vector<DecorSO*> decors = Refs().storeDatabase->allDecors;
    // Works on a copy, so the database keeps the decorations of the other kinds.
    std::erase_if(decors, [this](const DecorSO* decor) { return !Lists(*decor); });
    return decors;
}

void DecorRowCellView::LoadData(DecorSO& data) {
    decorData = &data;
    decorImage->SetSprite(data.decorIcon);
    decorName->Bind(data.decorName);
    price->SetText(WholeDollars(data.price));
    requiredLevel->Bind(LevelText(data.requiredLevel));

    const DecorSaveState& state = data.GetSaveState();
    // With the store at level 5, a locked decoration that needs level 7 is not on sale and shows
    // its required level; one that needs level 5 shows a purchase button. The conditions below let
    // just one of the four states show.
    const bool onSale = !state.isUnlocked && Refs().storeDatabase->storeLevel >= data.requiredLevel;
    applied->SetActive(state.isUnlocked && state.selected);
    applyBtn->SetActive(state.isUnlocked && !state.selected);
    purchaseBtn->SetActive(onSale && data.price != 0);
    purchaseBtnRW->SetActive(onSale && data.price == 0);
    requiredLevel->gameObject->Parent()->SetActive(!state.isUnlocked && !onSale);
    if (previewBtn) previewBtn->SetActive(bool(data.preview));
}

void DecorRowCellView::PurchaseDecor() {
    // The cash is taken first, and nothing is unlocked when that fails.
    if (!Refs().storeDatabase->AddCash(-decorData->price, "Decor")) return RefuseForCash();
    Unlock(*decorData);
}

void DecorRowCellView::PurchaseDecorRW() {
    // The cell may show another decoration by the time the ad has ended.
    AdsManagerAdmob::instance->ShowRewardVideo({*this, [this, decor = decorData] { Unlock(*decor); }},
                                               Constants::RW_Decor);
}

void DecorRowCellView::ApplyDecor() {
    decorData->Activate();
    Changed(*decorData, Feature_DECOR_TRACK::ACTION_NAME::_equipped);
}

void DecorRowCellView::ShowDecorPreview() {
    gridPanel.As<DecorSmallPanel>()->ShowDecorPreview(*decorData);
}

void DecorRowCellView::Unlock(DecorSO& decor) {
    decor.Unlock();
    // Must follow the unlocking, because the redraw reads the saved state.
    Changed(decor, Feature_DECOR_TRACK::ACTION_NAME::_purchase);
    ShowSuccess(Strings().decorUnlocked);
}

void DecorRowCellView::Changed(const DecorSO& decor, Feature_DECOR_TRACK::ACTION_NAME action) {
    TrackerManager::instance->TrackDecor(decor.serializationKey, action, decor.Kind(),
                                         isPreview ? "preview" : "normal");
    // Redraws what the row holds now, which after an ad need not be the decoration that was
    // changed.
    LoadData(*decorData);
    gridPanel->RefreshData();
}

void SignPanelLocker::OnEnable() {
    // Removes the cover for good once the section is owned, or if none is set. Ownership is tested
    // only on enabling, so a purchase made while the cover is up shows at the next one.
    if (!section1Data || Refs().storeDatabase->Owns(section1Data)) Destroy(gameObject);
}

}  // namespace sl
