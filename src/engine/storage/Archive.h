#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/storage/Json.h"

namespace sl {

class Archive;

/// A record names its fields once, for writing and reading alike:
///
///     void Fields(Archive& archive) { archive("amount", amount)("spot", spot); }
///
/// One that also has a `Kind()` is stored with it under "kind", and reads only what was stored as that kind.
template <class T>
concept Record = requires(T& record, Archive& archive) {
    record.Fields(archive);
};

/// Writes a record as JSON text, or reads one. A field is a bool, int, float, text, Vec3, Json, record or a vector of
/// those. Reading leaves a field that is absent as it was, and throws JsonError for one of the wrong type.
class Archive {
public:
    template <class T>
    Archive& operator()(const char* name, T& field) {
        if (!source) {
            Key(name);
            Put(field);
        } else if (const auto stored = source->Find(name)) {
            TakeOrLose(*stored, field);
        }
        return *this;
    }
    /// A field without which the record is unreadable.
    template <class T>
    Archive& Required(const char* name, T& field) {
        if (!source) return (*this)(name, field);
        Take((*source)[name], field);
        return *this;
    }

    /// Throws JsonError for a number that is not finite.
    template <Record T>
    static std::string Write(const T& record) {
        std::string text;
        Write(record, text);
        return text;
    }
    /// Writes over `text`, in the room that it already has.
    template <Record T>
    static void Write(const T& record, std::string& text) {
        Archive archive;
        archive.text.swap(text);
        archive.text.clear();
        archive.Put(record);
        text.swap(archive.text);
    }
    template <Record T>
    static void Read(const Json& stored, T& record) {
        Take(stored, record);
    }
    /// Reads a record field by field: one that cannot be read keeps its value, and the reasons are the answer. A
    /// required field that cannot be read still throws.
    template <Record T>
    static std::vector<std::string> Salvage(const Json& stored, T& record) {
        std::vector<std::string> reasons;
        Archive archive = Reading(stored, record);
        archive.lost = &reasons;
        record.Fields(archive);
        return reasons;
    }
    /// Nothing for a text that is empty, not JSON, or not such a record.
    template <Record T>
    static std::optional<T> TryRead(std::string_view text) {
        const auto stored = Json::Parse(text);
        if (!stored) return std::nullopt;
        try {
            T record;
            Take(*stored, record);
            return record;
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

private:
    void Key(const char* name);
    /// Ends a list or an object in place of its last comma.
    void Close(char bracket);
    void Put(bool value);
    void Put(int value);
    void Put(float value);
    void Put(const std::string& value) { PutText(value); }
    void PutText(std::string_view value);
    void Put(Vec3 value);
    void Put(const Json& value) { text += value.Dump(); }
    template <class T>
    void Put(const std::shared_ptr<T>& record) {
        Put(*record);
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        text += '[';
        for (const T& item : list) {
            Put(item);
            text += ',';
        }
        Close(']');
    }
    template <Record T>
    void Put(const T& record) {
        text += '{';
        if constexpr (requires { record.Kind(); }) {
            Key("kind");
            PutText(record.Kind());
        }
        const_cast<T&>(record).Fields(*this);
        Close('}');
    }

    static void Take(const Json& stored, bool& value) { value = stored.Bool(); }
    static void Take(const Json& stored, int& value) { value = stored.Int(); }
    static void Take(const Json& stored, float& value) { value = stored.Float(); }
    static void Take(const Json& stored, std::string& value) { value = stored.String(); }
    static void Take(const Json& stored, Json& value) { value = stored; }
    static void Take(const Json& stored, Vec3& value);
    /// Only whoever knows which kind to make can read a record that is held by its base.
    template <class T>
    static void Take(const Json& stored, std::shared_ptr<T>&) {
        stored.Fail("cannot be read without knowing its kind");
    }
    template <class T>
    static void Take(const Json& stored, std::vector<T>& list) {
        list.clear();
        for (const Json& item : stored.Items()) Take(item, list.emplace_back());
    }
    template <Record T>
    static void Take(const Json& stored, T& record) {
        Archive archive = Reading(stored, record);
        record.Fields(archive);
    }
    /// An archive that reads `stored` into such a record, once it is sure that it is one.
    template <Record T>
    static Archive Reading(const Json& stored, const T& record) {
        if (!stored.IsObject()) stored.Fail("must be an object");
        if constexpr (requires { record.Kind(); }) {
            if (stored["kind"].String() != record.Kind()) stored.Fail(std::string("is not a ") + record.Kind());
        }
        Archive archive;
        archive.source = &stored;
        return archive;
    }
    template <class T>
    void TakeOrLose(const Json& stored, T& field) {
        if (!lost) return Take(stored, field);
        try {
            T read = field;
            Take(stored, read);
            field = std::move(read);
        } catch (const JsonError& error) {
            lost->push_back(error.what());
        }
    }

    const Json* source = nullptr;
    /// Where a salvage keeps the reasons for the fields that it lost.
    std::vector<std::string>* lost = nullptr;
    std::string text;
};

}  // namespace sl
