#pragma once

#include <string>
#include <string_view>

#include "engine/text/LocalizedString.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace sl {

/// Words in a box: plain, or bound to a LocalizedString, which it follows from one language to the next.
class Text final : public Graphic {
public:
    explicit Text(const TextStyle& textStyle = {}) { SetStyle(textStyle); }

    /// With its tags.
    const std::string& GetText() const;
    /// Ends a binding. Setting what it already shows costs nothing.
    void SetText(std::string_view value);
    void Bind(const LocalizedString& value);
    const LocalizedString& Binding() const { return binding; }
    /// Fills in the bound string's {0}, {1}...
    template <class... Args>
    void SetArguments(const Args&... values) {
        binding.SetArguments(values...);
        Translate();
    }

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    /// As it is set in its box now.
    const TextLayout& Layout();

private:
    float Measure(int axis, float width, std::span<Rect* const>) override;
    void Draw(QuadList& quads, Vec2 size) override;
    void Prepare() override;

    void Translate();
    TextLayout& Shaped();

    TextStyle style;
    LocalizedString binding;
    // A binding is looked up only when it is read, so that hidden screens cost nothing at the start.
    mutable std::string text;
    mutable bool untranslated = false;
    bool followsLanguage = false;
    bool unshaped = true;
    TextLayout layout;
};

}  // namespace sl
