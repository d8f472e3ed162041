/*
 * Builds JSON text piece by piece in one string whose last character tells whether a comma is due,
 * and reads a vector back; a field's name goes through Key before a Put adds its value.
 */
#include "engine/storage/Archive.h"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

namespace sl {

void Archive::Key(const char* name) {
    // Right after '{' no comma is due, so x = 1 and y = 2 give {"x":1,"y":2}.
    if (text.back() != '{') text += ',';
    text.append("\"").append(name).append("\":");
}

void Archive::Close(char bracket) {
    if (text.back() == ',') text.pop_back();
    text += bracket;
}

void Archive::Put(bool value) {
    text += value ? "true" : "false";
}

void Archive::Put(int value) {
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void Archive::Put(float value) {
    if (!std::isfinite(value)) throw JsonError("a record holds a number that is not finite");
    fmt::format_to(std::back_inserter(text), "{}", value);
}

void Archive::PutText(std::string_view value) {
    // Most texts are keys, which need no escaping; the library escapes the rest.
    const bool plain = std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (!plain) return Put(Json(value));
    text.append("\"").append(value).append("\"");
}

void Archive::Put(Vec3 value) {
    text += '{';
    (*this)("x", value.x)("y", value.y)("z", value.z);
    Close('}');
}

void Archive::Take(const Json& stored, Vec3& value) {
    // All three are read before the assignment, so a missing one throws and leaves `value` as it
    // was.
    value = {stored["x"].Float(), stored["y"].Float(), stored["z"].Float()};
}

}  // namespace sl
