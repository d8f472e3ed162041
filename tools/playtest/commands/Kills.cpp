// Plays in a child process that is killed without warning, and holds the next start to what the child had done.

#include <atomic>
#include <csignal>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/LicenseSO.h"
#include "game/core/SaveManager.h"
#include "game/customers/CashierTable.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemBox.h"
#include "game/world/Rack.h"
#include "game/world/StoreProperties.h"
#include "playtest/DiskFiller.h"
#include "playtest/Stocking.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Ordering.h"

namespace sl::bot {
namespace {

constexpr float kLongestLife = 60, kLongestLull = 12;
/// Several frames, or a frame and its commit.
constexpr int kLongestFuseNanoseconds = 600'000;
constexpr float kMostSecondsLost = 5 + 2.f / Playtest::kFrameRate;
constexpr float kClockHandHeight = 50;
constexpr const char* kGoods = "Rack";
constexpr const char* kEmptyCarton = "Box8x8x8";
/// The save's log is folded in long before it grows to this, so that damage to it costs moments.
constexpr uintmax_t kLongestLogBytes = 256 << 10;

std::vector<Ref<ItemBox>> EmptyCartons() {
    return Loose<ItemBox>(
        [](const ItemBox& carton) { return carton.itemList.empty() && !carton.gameObject->Doomed(); });
}

/// A carton in the sky, whose X is the age of the launch in seconds: the saved world says how old it is.
Transform& ClockHand() {
    const auto high = [](const ItemBox& carton) { return carton.transform->Position().y == kClockHandHeight; };
    return *Loose<ItemBox>(high).at(0)->transform;
}

/// What has been paid, and what for. A save holds all of one frame's tally, never a part of another's.
struct Tally {
    float cash;
    int energy, level, exp, packages, licenses, cashiers, emptyCartons;

    static Tally Now() {
        const StoreDatabase& database = *Refs().storeDatabase;
        int packages = int(Loose<Rack>().size());
        for (const Order& order : Refs().deliverer->Undelivered()) packages += order.amount;
        return {database.cash,
                database.energy,
                database.storeLevel,
                database.exp,
                packages,
                int(database.licensesUnlocked.size()),
                int(std::ranges::count_if(Refs().storeProperties->cashierTables, &CashierTable::HaveCashierNPC)),
                int(EmptyCartons().size())};
    }
    bool operator==(const Tally&) const = default;
    std::string Text() const {
        return fmt::format("${}, {} energy, level {}+{}, {} packages, {} licenses, {} cashiers, {} empty cartons", cash,
                           energy, level, exp, packages, licenses, cashiers, emptyCartons);
    }
};

/// The child's last frames, in memory that outlives it.
class Ledger {
public:
    struct Entry {
        Tally tally;
        float seconds;
    };

    static std::shared_ptr<Ledger> Shared(const Tally& start) {
        void* memory = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) FailCommand("there is no memory to share");
        return {new (memory) Ledger(start), [](Ledger* ledger) { munmap(ledger, sizeof(Ledger)); }};
    }
    void Add(const Entry& entry) {
        entries[(last + 1) % kKept] = entry;
        ++last;
    }
    const Entry& Last() const { return entries[last % kKept]; }
    const Entry& BeforeLast() const { return entries[(last - 1) % kKept]; }

private:
    /// The two that count, and one that may be half written.
    static constexpr int kKept = 3;

    explicit Ledger(const Tally& start) { entries.fill({start, 0}); }

    std::array<Entry, kKept> entries;
    std::atomic<int> last = 1;
};

void DieIn(int nanoseconds) {
    sigevent death{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec fuse{.it_value = {0, nanoseconds}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &death, &timer) || timer_settime(timer, 0, &fuse, nullptr)) _exit(EXIT_FAILURE);
}

/// Writes each frame into the ledger just before it is committed, and lights the fuse.
class Witness final : public System {
public:
    Ledger* ledger = nullptr;
    float lifetime = 0;
    /// Stays alive until a frame has something to lose.
    bool awaitsChange = false;
    int fuse = 0;

private:
    void Step(Phase phase) override {
        if (phase != Phase::Layout) return;
        if (!Faults::Take().empty()) _exit(EXIT_FAILURE);
        const float seconds = float(Time::UnscaledNow());
        ClockHand().SetPosition({seconds, kClockHandHeight, 0});
        ledger->Add({Tally::Now(), seconds});
        const bool changed = ledger->Last().tally != ledger->BeforeLast().tally;
        if (fuse && seconds >= lifetime && (changed || !awaitsChange)) DieIn(std::exchange(fuse, 0));
    }
};

void BuySomething(Playtest& test, Rng& rng) {
    const StoreDatabase& database = *Refs().storeDatabase;
    GetFree(test);
    switch (rng.Range(0, 6)) {
        case 0: return BuyCard(test, "ServicesTab", "Garbage");
        case 1: return BuyCard(test, "LicensesTab", rng.Pick(database.allLicensesData)->name);
        case 2: return test.Wait(rng.Range(0.f, kLongestLull));
        default: return BuyCart(test, {Order(database.GetItem(kGoods), rng.Range(1, 4))});
    }
}

[[noreturn]] void PlayUntilKilled(Playtest& test, Ledger& ledger, Rng rng) {
    // Some die while they open the save, or load it.
    const bool diesStarting = rng.Range(0, 10) == 0;
    constexpr int kStartNanoseconds = 100'000'000;
    if (diesStarting) DieIn(rng.Range(1, kStartNanoseconds));
    test.Relaunch();
    Witness& witness = Scene::Get<Witness>();
    witness.ledger = &ledger;
    witness.lifetime = rng.Range(0.f, kLongestLife);
    witness.awaitsChange = rng.Range(0, 2);
    witness.fuse = rng.Range(1, kLongestFuseNanoseconds);
    test.Run("bot start");
    Refs().storeProperties->SetStoreOpen(true);
    while (Time::UnscaledNow() < 10 * kLongestLife) {
        try {
            if (Refs().storeProperties->CheckForCashier()) BuyCard(test, "ServicesTab", "Cashier");
            BuySomething(test, rng);
        } catch (const std::exception&) {
            // A level-up or an ad got in the way.
            test.Wait(1);
            test.Run("bot start");
        }
    }
    _exit(EXIT_FAILURE);
}

/// Leaves a store with everything to buy again, and the means.
void SetUpRound(Playtest& test) {
    StoreDatabase& database = *Refs().storeDatabase;
    for (const Ref<Rack>& rack : Loose<Rack>()) Destroy(rack->gameObject);
    if (EmptyCartons().empty()) test.Run(fmt::format("give {}", kEmptyCarton));
    for (const Ref<CashierTable>& table : Refs().storeProperties->cashierTables) table->cashierTimeLeft = 0;
    test.Run(fmt::format("cheat cash {}", 50'000 - database.cash));
    test.Run("cheat energy 500");
    test.Run("cheat level 20");
    test.Run("fill");
    for (const LicenseSO* license : database.allLicensesData) Prefs().SetInt(license->name, 0);
    ClockHand().SetPosition({0, kClockHandHeight, 0});
    test.Relaunch();
    test.Frames();
}

uintmax_t LogBytes(const Playtest& test) {
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(test.DataDir() / "preferences.db-wal", absent);
    return absent ? 0 : size;
}

void KillOften(Playtest& test, Arguments& args, Json& answer) {
    const int rounds = args.Whole();
    // Every other round plays on a disk with only this much room left.
    const uintmax_t room = args.More() ? uintmax_t(args.Whole()) << 10 : 0;
    const DiskFiller filler(test.DataDir());
    test.Run("stage stocked");
    LicensedProducts(true).front()->Spawn({0, kClockHandHeight, 0}, {})->Get<Pickable>()->RemoveBody();
    test.Frames();
    Rng rng(Random().State() + 1);
    float mostLost = 0;
    int duringChange = 0;
    uintmax_t longestLog = 0;
    for (int round = 1; round <= rounds; ++round) {
        const auto fail = [&](const std::string& reason) { FailCommand(fmt::format("kill {}: {}", round, reason)); };
        SetUpRound(test);
        const auto ledger = Ledger::Shared(Tally::Now());
        const Rng childs(rng.Next());
        test.Quit();
        try {
            if (room > 0 && round % 2 == 1) filler.LeaveRoom(room);
        } catch (const std::runtime_error& error) {
            FailCommand(
                fmt::format("a room of {} KiB needs a small disk for the data folder: {}", room >> 10, error.what()));
        }
        const pid_t child = fork();
        // Nothing may unwind into the parent's part.
        if (child == 0) [&]() noexcept { PlayUntilKilled(test, *ledger, childs); }();
        int status = 0;
        const bool killed = child > 0 && waitpid(child, &status, 0) == child && WTERMSIG(status) == SIGKILL;
        const uintmax_t logBytes = LogBytes(test);
        filler.Free();
        test.Relaunch();
        test.Frames();

        if (!killed) fail("the game ended before it was killed");
        if (logBytes > kLongestLogBytes) fail(fmt::format("the save's log had grown to {} bytes", logBytes));
        longestLog = std::max(longestLog, logBytes);
        if (Refs().saveManager->refundCash > 0) fail("the next start paid a refund");
        const Tally found = Tally::Now(), &last = ledger->Last().tally, &before = ledger->BeforeLast().tally;
        if (found != last && found != before) fail(fmt::format("it had {}, and now has {}", last.Text(), found.Text()));
        const float lost = ledger->Last().seconds - ClockHand().Position().x;
        if (lost > kMostSecondsLost) fail(fmt::format("the last {:.1f} s of the world are lost", lost));
        mostLost = std::max(mostLost, lost);
        duringChange += last != before;
    }
    answer.Set("mostSecondsLost", mostLost).Set("killedWhileSaving", duringChange).Set("longestLogBytes", longestLog);
}

const Command kKills{"kills", "N [ROOM_KIB]", KillOften};

}  // namespace
}  // namespace sl::bot
