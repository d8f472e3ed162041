#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sl {

/// A value is missing or of the wrong type. The text says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Copies share it, and an object keeps its keys in the order they were set.
class Json {
public:
    /// Null.
    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(uint64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string_view value);
    Json(const std::string& value) : Json(std::string_view(value)) {}
    Json(const char* value) : Json(std::string_view(value)) {}
    static Json Object();
    static Json Array();

    /// Nothing for text that is not JSON, or that nests absurdly deep.
    static std::optional<Json> Parse(std::string_view text);
    /// A file that the game cannot start without. Throws StartupError with the file, the place and the reason.
    static Json Load(const std::filesystem::path& file);
    /// On one line; bytes that are not UTF-8 are replaced.
    std::string Dump() const;
    /// Add to `out` what Dump writes for that string or number, in the room that `out` has, for a line written often.
    static void AppendString(std::string& out, std::string_view text);
    static void AppendNumber(std::string& out, double value);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // These throw JsonError for a value of another type, or out of the type's range.
    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;
    Json operator[](std::string_view key) const;

    /// Nothing when this is not an object, or has no such key.
    std::optional<Json> Find(std::string_view key) const;
    /// Throws JsonError, naming where this value came from.
    [[noreturn]] void Fail(std::string_view reason) const;

    // These store a copy of `value`. Values read from this one earlier must not be used afterwards.
    Json& Set(std::string_view key, const Json& value);
    Json& Push(const Json& value);

private:
    Json(std::shared_ptr<void> shared, std::string where) : node(std::move(shared)), place(std::move(where)) {}

    std::shared_ptr<void> node;
    std::string place;
};

}  // namespace sl
