#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

namespace sl {

/// An entry of the locale tables, with the arguments for its {0}, {1}... A string literal is taken as a key.
class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(const char* tableKey) : key(tableKey) {}
    explicit LocalizedString(std::string tableKey) : key(std::move(tableKey)) {}
    /// The same in every language: a number, a brand, something that the player typed.
    static LocalizedString Plain(std::string text);

    const std::string& Key() const { return key; }
    bool Empty() const { return key.empty(); }
    /// The text in the selected language.
    std::string Get() const;

    /// Each is something that fmt can print, or another LocalizedString, which then follows the language too.
    template <class... Args>
    void SetArguments(const Args&... values) {
        arguments = {Argument(values)...};
    }
    template <class... Args>
    LocalizedString With(const Args&... values) const {
        LocalizedString copy = *this;
        copy.SetArguments(values...);
        return copy;
    }

    /// Names the same entry, whatever the arguments.
    bool operator==(const LocalizedString& other) const { return key == other.key && plain == other.plain; }

private:
    template <class T>
    static LocalizedString Argument(const T& value) {
        if constexpr (std::is_same_v<T, LocalizedString>) {
            return value;
        } else {
            return Plain(fmt::format("{}", value));
        }
    }

    std::string key;
    std::vector<LocalizedString> arguments;
    bool plain = false;
};

}  // namespace sl
