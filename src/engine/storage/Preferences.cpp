/*
 * Answers reads from `values` in memory and notes in `changed` which keys differ since the last
 * commit. A commit hands those keys to the writer and forgets them, and from then on the writer
 * answers for them. Step runs the flushes asked for at the end of a frame, and turns a failure on
 * the writer's thread into a retry that waits for its outcome.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceWriter.h"

namespace sl {
namespace {

constexpr double kRetrySeconds = 2;
// The largest float below 2^31. The largest int would round up to 2^31 as a float, and converting
// that back to int is undefined.
constexpr float kLargestWhole = 2147483520.f;

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
    Commit();
}

SaveFound Preferences::Open(const std::filesystem::path& folder) {
    // The writer's thread uses the file, so it is stopped first, after writing any commit already
    // asked for.
    writer.reset();
    file.reset();
    file = std::make_unique<PreferenceFile>(folder, values);
    writer = std::make_unique<PreferenceWriter>(*file);
    ForgetChanges();
    return file->found;
}

int Preferences::GetInt(std::string_view key, int absent) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return absent;
    if (const int* whole = std::get_if<int>(&entry->second)) return *whole;
    // NaN marks absence here, as GetFloat never returns a stored one. A stored 3.9 gives 3, 1e12
    // gives 2147483520, and text or infinity gives `absent`.
    const float real = GetFloat(key, NAN);
    return std::isnan(real) ? absent : int(std::clamp(real, -kLargestWhole, kLargestWhole));
}

float Preferences::GetFloat(std::string_view key, float absent) const {
    const auto entry = values.find(key);
    if (entry == values.end()) return absent;
    if (const int* whole = std::get_if<int>(&entry->second)) return float(*whole);
    const float* real = std::get_if<float>(&entry->second);
    return real && std::isfinite(*real) ? *real : absent;
}

std::string Preferences::GetString(std::string_view key, std::string_view absent) const {
    const auto entry = values.find(key);
    const std::string* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(absent);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        // An equal value costs no write. The int 1 and the float 1 are different alternatives of
        // the variant, so changing one to the other does count.
        return;
    }
    MarkChanged(key);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    const auto entry = values.find(key);
    std::string* kept = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    if (!kept) return Set(key, std::string(value));
    if (*kept == value) return;
    kept->assign(value);
    MarkChanged(key);
}

void Preferences::DeleteAll() {
    // Marked before clearing, while the keys can still be read; Commit then finds no value for
    // them and has them deleted.
    for (const auto& [key, value] : values) MarkChanged(key);
    values.clear();
}

void Preferences::MarkChanged(std::string_view key) {
    if (changed.contains(key)) return;
    if (spareKeys.empty()) {
        changed.emplace(key);
        return;
    }
    // Reuses a set node and its string's buffer. The check for duplicates above matters here: a
    // refused insert would destroy the node instead of returning it to the spares.
    auto node = std::move(spareKeys.back());
    spareKeys.pop_back();
    node.value() = key;
    changed.insert(std::move(node));
}

void Preferences::ForgetChanges() {
    while (!changed.empty()) spareKeys.push_back(changed.extract(changed.begin()));
}

bool Preferences::Commit(bool now) {
    if (writer && !changed.empty()) writer->Hand(changed, values);
    ForgetChanges();
    const bool fold = now || folding;
    flushed = folding = false;
    if (!writer) return true;
    writer->Commit(fold);
    // Only a failure holds up a frame: what the commit held is written again at once, and the player is told.
    if (!now && !failing) return true;
    PreferenceWriter::Outcome outcome = writer->Finish();
    if (outcome.full) {
        // The log and whatever else can be spared make room. Nothing is spared for any other failure.
        roomNeeded.Raise();
        writer->Commit(fold, true);
        outcome = writer->Finish();
    }
    if (!outcome.written) {
        // Makes Step try again without another Flush, but not before `retryAt`: a failure at 10
        // seconds is retried from 12.
        flushed = true;
        retryAt = Time::RealNow() + kRetrySeconds;
        // Only the first failure of a run is logged and raised; a success resets this.
        if (std::exchange(failing, true)) return false;
        Log::Loss("The game could not be saved: {}. The previous save is unharmed.", outcome.error);
        writeFailed.Raise(outcome.error);
        return false;
    }
    failing = false;
    return true;
}

void Preferences::KeepAside(std::string_view name, std::string_view text) const {
    if (file) file->KeepAside(name, text);
}

void Preferences::Settle() {
    if (writer) writer->Finish();
}

void Preferences::Step(Phase phase) {
    if (phase != Phase::EndOfFrame) return;
    // A commit that failed on its own thread is tried again at once, making room on a full disk, and told.
    if (writer && writer->Failed() && !failing) Commit(true);
    if (flushed && (!failing || Time::RealNow() >= retryAt)) Commit(false);
}

}  // namespace sl
