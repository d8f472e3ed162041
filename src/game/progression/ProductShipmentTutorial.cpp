/*
 * Turns the pages of a tutorial panel: LoadStep puts up a page's picture and text and then
 * announces its index, and Next moves one page on or closes the panel.
 */
#include "game/progression/ProductShipmentTutorial.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

void ProductShipmentTutorial::Next() {
    if (index + 1 < kPages) return LoadStep(index + 1);
    ClosePanel(*gameObject);
}

void ProductShipmentTutorial::LoadStep(int page) {
    const std::array tutTexts{&Strings().shipmentTut1, &Strings().shipmentTut2, &Strings().shipmentTut3};
    index = page;
    img->SetSprite(tutSprites.at(index));
    tutText->Bind(*tutTexts.at(index));
    pageShown.Raise(index);
}

}  // namespace sl
