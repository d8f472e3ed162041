/*
 * Wraps the JSON library's nodes in handles that share ownership of a document and remember the
 * path by which they were reached. Parse and Load make a root; Find, Items and Members make
 * handles that point into the same tree and keep all of it alive. The typed getters check before
 * they convert and report through Fail, which puts that path in front of the reason. Set and Push
 * change the shared tree, so other handles on the same node see the change.
 */
#include "engine/storage/Json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Faults.h"
#include "engine/core/Resources.h"

namespace sl {
namespace {

using Node = nlohmann::ordered_json;

/// Copying and writing recurse, so depth is stack.
constexpr int kDeepest = 64;

// The cast holds because the constructors and lookups here store only pointers to a Node.
Node& Of(const std::shared_ptr<void>& node) {
    return *static_cast<Node*>(node.get());
}

Node ParseShallow(std::string_view text) {
    return Node::parse(text, [](int depth, Node::parse_event_t, Node&) {
        // Returning false would only drop the value and parse on; throwing ends the parse.
        if (depth > kDeepest) throw JsonError("nested too deeply");
        return true;
    });
}

// Widened directly, 0.1f becomes 0.10000000149011612; printed as a float it is 0.1, and that text
// read as a double stays 0.1.
double Shortest(float value) {
    char digits[32];
    double result = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, result);
    return result;
}

}  // namespace

Json::Json() : node(std::make_shared<Node>()) {}
Json::Json(bool value) : node(std::make_shared<Node>(value)) {}
Json::Json(int value) : node(std::make_shared<Node>(value)) {}
Json::Json(int64_t value) : node(std::make_shared<Node>(value)) {}
Json::Json(uint64_t value) : node(std::make_shared<Node>(value)) {}
Json::Json(float value) : Json(Shortest(value)) {}
Json::Json(double value) : node(std::make_shared<Node>(value)) {}
Json::Json(std::string_view value) : node(std::make_shared<Node>(value)) {}

Json Json::Object() {
    return {std::make_shared<Node>(Node::object()), ""};
}

Json Json::Array() {
    return {std::make_shared<Node>(Node::array()), ""};
}

std::optional<Json> Json::Parse(std::string_view text) {
    try {
        return Json(std::make_shared<Node>(ParseShallow(text)), "");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json Json::Load(const std::filesystem::path& file) {
    const std::string text = ReadRequiredFile(file);
    try {
        // The file's name starts the path, so a bad element is told as `a.json:.sizes[2] must be a
        // number`.
        return {std::make_shared<Node>(ParseShallow(text)), file.string() + ":"};
    } catch (const std::exception& error) {
        // The library's own text starts with an error number in brackets.
        std::string_view reason = error.what();
        // Without a space, find gives npos, and npos + 1 is 0, so nothing is cut.
        if (reason.starts_with('[')) reason.remove_prefix(reason.find(' ') + 1);
        throw StartupError(fmt::format("{}: {}. Correct or restore the file.", file.string(), reason));
    }
}

std::string Json::Dump() const {
    return Of(node).dump(-1, ' ', false, Node::error_handler_t::replace);
}

void Json::AppendString(std::string& out, std::string_view text) {
    // Anything but plain ASCII takes the library's way, which checks its UTF-8.
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        out += Json(text).Dump();
        return;
    }
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", int(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void Json::AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // `out` may already hold dots from earlier text, so the search starts at this number: 3
    // becomes 3.0, 1e+20 stays.
    const size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);
    // A whole number stays a real one, as the library writes it.
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

bool Json::IsNull() const {
    return Of(node).is_null();
}
bool Json::IsBool() const {
    return Of(node).is_boolean();
}
bool Json::IsNumber() const {
    return Of(node).is_number();
}
bool Json::IsString() const {
    return Of(node).is_string();
}
bool Json::IsArray() const {
    return Of(node).is_array();
}
bool Json::IsObject() const {
    return Of(node).is_object();
}

bool Json::Bool() const {
    if (!IsBool()) Fail("must be true or false");
    return Of(node).get<bool>();
}

int Json::Int() const {
    // Going through double accepts 3.0 and refuses 3.5; the range is checked before the cast,
    // which is undefined outside it.
    const double value = Double();
    if (value != std::floor(value) || value < INT_MIN || value > INT_MAX) Fail("must be a whole number");
    return int(value);
}

float Json::Float() const {
    const double value = Double();
    // Written as a negation so that NaN fails too; 1e39 is refused rather than cast.
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) Fail("is too large");
    return float(value);
}

double Json::Double() const {
    if (!IsNumber()) Fail("must be a number");
    return Of(node).get<double>();
}

std::string Json::String() const {
    if (!IsString()) Fail("must be a text");
    return Of(node).get<std::string>();
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<Json> items;
    // The pointer shares ownership with the parent but points at the element, so an item may
    // outlive the handle it came from.
    for (Node& item : Of(node)) items.push_back(Json({node, &item}, fmt::format("{}[{}]", place, items.size())));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Json>> members;
    for (auto& [key, value] : Of(node).get_ref<Node::object_t&>()) {
        members.emplace_back(key, Json({node, &value}, place + "." + key));
    }
    return members;
}

Json Json::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("has no \"{}\"", key));
    return *std::move(member);
}

std::optional<Json> Json::Find(std::string_view key) const {
    // The library's find gives end() for anything but an object. A key stored with null is found.
    const auto member = Of(node).find(key);
    if (member == Of(node).end()) return std::nullopt;
    return Json({node, &*member}, fmt::format("{}.{}", place, key));
}

void Json::Fail(std::string_view reason) const {
    throw JsonError(fmt::format("{} {}", place.empty() ? "the value" : place, reason));
}

Json& Json::Set(std::string_view key, const Json& value) {
    // A key already there keeps its place and takes the new value; a null becomes an object first.
    // A new key may move the other members in memory, which leaves handles to them dangling.
    Of(node)[std::string(key)] = Of(value.node);
    return *this;
}

Json& Json::Push(const Json& value) {
    // A null becomes a list first; growth may move the elements.
    Of(node).push_back(Of(value.node));
    return *this;
}

}  // namespace sl
