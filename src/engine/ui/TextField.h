#pragma once

#include <string>

#include "engine/ui/PointerArea.h"
#include "engine/ui/Text.h"

namespace sl {

/// A line that the player types. It has the keys from a press on it until Enter, Escape or a touch elsewhere.
class TextField final : public Control {
public:
    Event<const std::string&> changed;
    /// Enter was pressed.
    Event<const std::string&> submitted;
    Ref<Text> label;
    /// A child of the label.
    Ref<Rect> caret;
    /// At the left of the label; it is sized to cover selected text. May be null.
    Ref<Rect> selection;
    /// Shown while the field is empty, and while it has the focus. Either may be null.
    Ref<GameObject> placeholder, focusRing;
    /// In characters.
    size_t maxLength = 24;

    const std::string& GetText() const { return text; }
    /// Does not raise `changed`.
    void SetText(std::string_view value);
    /// What is typed or erased next replaces the whole text. Moving the cursor keeps it.
    void SelectAll();
    bool Focused() const { return focused; }
    void SetFocused(bool focus);

private:
    void OnShown() override { Show(); }
    void OnHidden() override;
    void OnPress(const PointerEvent&) override { SetFocused(true); }
    void Update() override;

    void Insert(std::string_view typed);
    void ResolveSelection();
    void Edit();
    void Show();
    void ShowCaret();

    std::string text;
    std::u32string characters;
    size_t cursor = 0;
    bool focused = false;
    bool selected = false;
    double blinkStart = 0;
};

}  // namespace sl
