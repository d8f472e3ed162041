/*
 * Checks which freed blocks are kept for later requests, which go back to the system, and that
 * resizing preserves contents. The tests compare addresses for reuse and Count() for what is in
 * use or kept.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/core/KeptBlocks.h"

namespace sl {
namespace {

TEST(KeptBlocks, AFreedBlockServesTheNextRequestOfItsSize) {
    KeptBlocks blocks;
    for (const size_t bytes : {1u, 16u, 17u, 4000u, 4096u, 5000u, 3u << 20}) {
        void* first = blocks.Take(bytes);
        ASSERT_GE(KeptBlocks::SizeOf(first), bytes);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(first) % 16, 0u);
        std::memset(first, 0xAB, bytes);
        blocks.Give(first);
        // Asks for the block's whole size, not the bytes first wanted, so a rounded size must lead
        // back to the same kept block.
        void* again = blocks.Take(KeptBlocks::SizeOf(first));
        EXPECT_EQ(again, first) << bytes << " bytes";
        blocks.Give(again);
    }
    EXPECT_EQ(blocks.Count().inUse, 0u);
    EXPECT_EQ(blocks.Count().kept, 5u) << "1 and 16 bytes share a size, and so do 4000 and 4096";
}

TEST(KeptBlocks, BeyondTheLargestSizeBlocksGoBackToTheSystem) {
    KeptBlocks blocks;
    void* huge = blocks.Take(size_t(40) << 20);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(blocks.Count().inUse, 1u);
    blocks.Give(huge);
    // Neither count can be negative, so a sum of zero means both are zero.
    EXPECT_EQ(blocks.Count().inUse + blocks.Count().kept, 0u);
    blocks.Give(nullptr);
}

TEST(KeptBlocks, ResizingKeepsTheContents) {
    KeptBlocks blocks;
    auto* text = static_cast<char*>(blocks.Take(10));
    std::strcpy(text, "shelf");
    // Ten bytes were asked for, yet twelve must fit without a move.
    EXPECT_EQ(blocks.Resize(text, 12), text) << "it still fits";
    text = static_cast<char*>(blocks.Resize(text, 300));
    EXPECT_STREQ(text, "shelf");
    EXPECT_EQ(blocks.Count().kept, 1u) << "the smaller block is kept";
    blocks.Give(text);
}

}  // namespace
}  // namespace sl
