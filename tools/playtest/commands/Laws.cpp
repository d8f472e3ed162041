#include "platform/Platform.h"
#include "playtest/Ledger.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

/// Passes on what the game writes to its journal, and hands each movement of cash to the ledger as well.
class JournalTap final : public Analytics {
public:
    explicit JournalTap(std::unique_ptr<Analytics> journal) : inner(std::move(journal)) {}

    void CheckAvailable(Callback<bool> done) override { inner->CheckAvailable(std::move(done)); }
    void SetUserId(const std::string& id) override { inner->SetUserId(id); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        inner->SetUserProperty(name, value);
    }
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        inner->LogEvent(name, parameters);
        if (name == "soft_currency") Scene::Get<Ledger>().Booked(Read(parameters));
    }

private:
    static Booking Read(const Parameters& parameters) {
        const auto text = [&](std::string_view key) {
            const auto found = std::ranges::find(parameters, key, &Parameters::value_type::first);
            return found == parameters.end() ? std::string() : std::get<std::string>(found->second);
        };
        const double amount = std::stod(text("value"));
        return {text("action_name") == "_out" ? -amount : amount, text("placement"),
                text("group_placement") == "Rewarded"};
    }

    std::unique_ptr<Analytics> inner;
};

const Watcher kKeepLedger{[] {
    if (!dynamic_cast<JournalTap*>(Host().analytics.get())) {
        Host().analytics = std::make_unique<JournalTap>(std::move(Host().analytics));
    }
    Scene::Get<Ledger>().Follow();
}};

/// Brings the books up to the moment, since something may have changed since the last frame.
const Invariant kLawsHold{[] {
    Ledger& ledger = Scene::Get<Ledger>();
    ledger.Follow();
    if (!ledger.Fault().empty()) FailCommand(ledger.Fault());
}};

}  // namespace
}  // namespace sl
