/*
 * Checks how freed memory is reused by size, how a thread's stock is filled, and how references
 * and in-place functions behave on top of it. Reuse is proved by comparing addresses, so the tests
 * first push enough other blocks through to let a freed one come round again. Tests that count
 * kept blocks run on a thread of their own, where earlier tests have left nothing.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/InPlaceFunction.h"
#include "engine/core/Recycler.h"
#include "engine/core/Ref.h"

namespace sl {
namespace {

/// A freed block is handed out again only once enough others were freed after it (none, but under the address
/// sanitizer): these are.
void FreeEnoughAfter() {
    // All blocks are taken before the first is given back, so they are distinct. With kWaiting at
    // zero both loops do nothing.
    std::vector<void*> others(Recycler::kWaiting);
    for (void*& other : others) other = Recycler::Take(3000);
    for (void* other : others) Recycler::Give(other, 3000);
}

TEST(Recycler, GivesBackWhatWasFreedToTheNextOfTheSameSizeOnly) {
    void* first = Recycler::Take(40);
    Recycler::Give(first, 40);
    FreeEnoughAfter();
    void* larger = Recycler::Take(200);
    EXPECT_NE(larger, first);
    // 40 and 60 bytes fit the same kept block; the last freed goes first.
    void* again = Recycler::Take(60);
    EXPECT_EQ(again, first);
    // The first block is still held as again, so this request must be met with another.
    void* fresh = Recycler::Take(40);
    EXPECT_NE(fresh, first);
    for (auto [memory, size] : {std::pair{larger, 200}, {again, 60}, {fresh, 40}}) Recycler::Give(memory, size);
    // Larger sizes are kept in powers of two; the largest go straight back to the heap.
    void* tile = Recycler::Take(5000);
    Recycler::Give(tile, 5000);
    FreeEnoughAfter();
    EXPECT_EQ(Recycler::Take(8192), tile);
    Recycler::Give(tile, 8192);
    Recycler::Give(Recycler::Take(1 << 21), 1 << 21);
}

TEST(Recycler, UnderTheAddressSanitizerAFreedBlockWaitsBehindOthersBeforeItIsHandedOutAgain) {
    if (Recycler::kWaiting == 0) GTEST_SKIP() << "only under the address sanitizer";
    std::thread([] {
        void* freed = Recycler::Take(40);
        Recycler::Give(freed, 40);
        std::vector<void*> taken;
        // Each round frees one 3000 byte block, which moves the freed one a place forward. The 40
        // byte blocks stay held in taken, so they don't join the wait themselves.
        for (size_t i = 0; i < Recycler::kWaiting; ++i) {
            taken.push_back(Recycler::Take(40));
            ASSERT_NE(taken.back(), freed);
            Recycler::Give(Recycler::Take(3000), 3000);
        }
        EXPECT_EQ(Recycler::Take(40), freed);
        taken.push_back(freed);
        for (void* memory : taken) Recycler::Give(memory, 40);
    }).join();
}

TEST(Recycler, StockingKeepsRoomForManySmallThingsOnlyAndTopsUpWhatWasTaken) {
    // A thread of its own starts with nothing kept, and gives its stock back to the heap as it ends.
    std::thread([] {
        Recycler::Stock();
        const size_t small = Recycler::Kept(40), largest = Recycler::Kept(2048);
        EXPECT_GE(small, 500u);
        EXPECT_GE(largest, 8u);
        EXPECT_EQ(Recycler::Kept(5000), 0u) << "larger sizes are not stocked";
        std::vector<void*> taken;
        for (size_t i = 0; i < 500; ++i) taken.push_back(Recycler::Take(40));
        EXPECT_EQ(Recycler::Kept(40), small - 500) << "each came from the stock";
        Recycler::Stock();
        // Topping up refills the 500 that were taken, while those are still out. Giving them back
        // then leaves 500 above the stock, which the next Stock() must not trim.
        EXPECT_EQ(Recycler::Kept(40), small);
        for (void* memory : taken) Recycler::Give(memory, 40);
        Recycler::Stock();
        EXPECT_EQ(Recycler::Kept(40), small + 500) << "what is given back is kept, and stocking takes nothing more";
        EXPECT_EQ(Recycler::Kept(2048), largest);
    }).join();
}

TEST(Recycler, ABlockForALibraryKnowsItsSize) {
    for (size_t size : {1, 100, 5000}) {
        void* memory = Recycler::Allocate(size);
        EXPECT_EQ(Recycler::SizeOf(memory), size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(memory) % alignof(std::max_align_t), 0u);
        Recycler::Free(memory);
    }
}

TEST(Recycler, ARefToAnObjectThatIsGoneStaysNullWhenAnotherTakesItsMemory) {
    struct Thing : Object {
        int value = 7;
    };
    auto* first = new Thing;
    // Made while the object lives, so it holds the address that the second object is about to get.
    const Ref<Thing> kept = first;
    first->value = 3;
    delete first;
    FreeEnoughAfter();
    auto* second = new Thing;
    // Without the same address the null reference below would prove nothing.
    EXPECT_EQ(second, first) << "the same memory";
    EXPECT_FALSE(kept);
    EXPECT_EQ(second->value, 7) << "made afresh";
    EXPECT_EQ(Ref<Thing>(second)->value, 7);
    delete second;
}

TEST(InPlaceFunction, KeepsEachCopysOwnStateWhetherHeldInPlaceOrNot) {
    int calls = 0;
    // total is captured by value and calls by reference, so copies count separately but report to
    // one counter.
    InPlaceFunction<int(int)> small = [&calls, total = 0](int add) mutable {
        ++calls;
        return total += add;
    };
    InPlaceFunction<int(int)> large = [text = std::string(100, 'x'), total = 0](int add) mutable {
        return total += add + int(text.size());
    };
    for (auto* function : {&small, &large}) {
        InPlaceFunction<int(int)>& original = *function;
        EXPECT_TRUE(original);
        // For small, once is 1, then copy and original both reach 2. For large the text adds 100 a
        // call: 101, then 202 for both.
        const int once = original(1);
        InPlaceFunction<int(int)> copy = original;
        EXPECT_EQ(copy(1), original(1)) << "a copy goes on from where the original was";
        EXPECT_EQ(original(0), copy(0));
        EXPECT_GT(original(0), once);
    }
    // Only small counts: one first call, two in the comparison, two with zero and one last.
    EXPECT_EQ(calls, 6);
    EXPECT_FALSE(InPlaceFunction<void()>());
    EXPECT_FALSE(InPlaceFunction<void()>(nullptr));
}

}  // namespace
}  // namespace sl
