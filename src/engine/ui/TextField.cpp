/*
 * Turns typed characters and keys into a line of text. Edits are made to characters, one code
 * point each, with cursor as an index from 0 to its size; Show then rebuilds the UTF-8 text and
 * refreshes the label and marks. Update reads the input while the field has the focus, and events
 * are raised after Show, so listeners find the new text.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Input.h"

namespace sl {

namespace {

constexpr double kBlinkSeconds = 1;
constexpr double kLitShare = 0.6;
/// As a multiple of the text size.
constexpr float kSelectionHeight = 1.3f;

}  // namespace

void TextField::SetText(std::string_view value) {
    characters.clear();
    cursor = 0;
    selected = false;
    Insert(value);
    Show();
}

void TextField::SelectAll() {
    selected = true;
    cursor = characters.size();
    Show();
}

void TextField::SetFocused(bool focus) {
    if (focus == focused) return;
    Scene::Get<Input>().typing = focused = focus;
    cursor = characters.size();
    Show();
}

void TextField::OnHidden() {
    Control::OnHidden();
    // Gives up the keys only if this field had them, so hiding an idle field does not take them
    // from another.
    if (std::exchange(focused, false)) Scene::Get<Input>().typing = false;
}

void TextField::Update() {
    if (!focused) return;
    Input& input = Scene::Get<Input>();
    const bool touchBegan = std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
    if (!input.Typed().empty() || !input.Pressed().empty()) Edit();
    // The frame's keys are handled first, so letters that arrive together with a touch elsewhere
    // are kept.
    if (touchBegan && !Held()) SetFocused(false);
    if (!focused) return;
    // Another field may have given up the keys after this one took them.
    input.typing = true;
    ShowCaret();
}

void TextField::Insert(std::string_view typed) {
    while (!typed.empty() && characters.size() < maxLength) {
        const char32_t code = TakeUtf8(typed);
        if (code >= ' ' && fonts::Has(code)) characters.insert(cursor++, 1, code);
    }
}

void TextField::ResolveSelection() {
    const Input& input = Scene::Get<Input>();
    const auto pressed = [&](Key key) { return std::ranges::count(input.Pressed(), key) > 0; };
    // Emptying the text here leaves the cursor at 0, so with nothing typed, the same Backspace or
    // Delete finds nothing more to erase in Edit.
    if (!input.Typed().empty() || pressed(Key::Backspace) || pressed(Key::Delete)) {
        characters.clear();
        cursor = 0;
        selected = false;
    }
    if (pressed(Key::Left) || pressed(Key::Right) || pressed(Key::Home) || pressed(Key::End)) selected = false;
}

void TextField::Edit() {
    const Input& input = Scene::Get<Input>();
    const std::string before = text;
    bool entered = false, left = false;
    if (selected) ResolveSelection();
    Insert(input.Typed());
    for (Key key : input.Pressed()) {
        if (key == Key::Backspace && cursor > 0) characters.erase(--cursor, 1);
        // Erasing at the very end is allowed and removes nothing, so this needs no check as long
        // as the cursor stays within the size.
        if (key == Key::Delete) characters.erase(cursor, 1);
        if (key == Key::Left && cursor > 0) --cursor;
        if (key == Key::Right && cursor < characters.size()) ++cursor;
        if (key == Key::Home) cursor = 0;
        if (key == Key::End) cursor = characters.size();
        entered |= key == Key::Enter;
        left |= key == Key::Escape;
    }
    Show();
    // Compares whole texts, so a letter typed and erased within one frame raises nothing.
    if (text != before) changed.Raise(text);
    if (entered || left) SetFocused(false);
    // Comes after the focus is dropped, so a listener may give it back to this field.
    if (entered) submitted.Raise(text);
}

void TextField::Show() {
    text.clear();
    for (char32_t code : characters) AppendUtf8(text, code);
    blinkStart = Time::UnscaledNow();
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (focusRing) focusRing->SetActive(focused);
    if (caret) caret->gameObject->SetActive(focused);
    if (selection) selection->gameObject->SetActive(focused && selected);
}

void TextField::ShowCaret() {
    const TextLayout& layout = label->Layout();
    float x = layout.Origin(0).x;
    // The smaller count keeps the index inside the layout when it has fewer glyphs than there are
    // characters.
    for (size_t i = 0; i < std::min(cursor, layout.Glyphs().size()); ++i) {
        x += layout.Glyphs()[i].advance * layout.Size();
    }
    caret->SetPosition({x, 0});
    if (selection && selected) selection->SetSize({x, layout.Size() * kSelectionHeight});
    // Lit for the first 0.6 of each second since blinkStart, which Show resets, so the caret is
    // lit right after an edit.
    const bool lit = std::fmod(Time::UnscaledNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds * kLitShare;
    caret->transform->SetLocalScale(lit ? 1.f : 0.f);
}

}  // namespace sl
