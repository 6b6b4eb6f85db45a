// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kelp {

// The heap the program allocates from: a total and a largest single block
// (the DOS heap fragments, so a request can fail although the total would
// do). Defaults to plenty; tests shrink it to reach the fatal paths.
class MemoryBudget {
public:
    static constexpr std::size_t kPlenty = std::size_t{256} << 20;

    MemoryBudget() = default;
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // total: bytes of the heap; largestBlock: the most any one block may be.
    void setLimits(std::size_t total, std::size_t largestBlock);
    std::size_t totalFree() const;
    std::size_t largestFreeBlock() const;
    std::size_t inUse() const { return inUse_; }

    void take(std::size_t bytes) { inUse_ += bytes; }
    void give(std::size_t bytes) { inUse_ -= bytes; }

private:
    std::size_t total_ = kPlenty;
    std::size_t largestBlock_ = kPlenty;
    std::size_t inUse_ = 0;
};

// A block of memory taken from the budget; returned when released or
// destroyed. Move-only.
class Block {
public:
    Block() = default;
    Block(MemoryBudget& budget, std::size_t size);
    Block(Block&& other) noexcept;
    Block& operator=(Block&& other) noexcept;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block() { reset(); }

    bool empty() const { return budget_ == nullptr; }
    std::size_t size() const { return bytes_.size(); }
    std::span<std::uint8_t> data() { return bytes_; }
    std::span<const std::uint8_t> data() const { return bytes_; }
    void reset();

private:
    MemoryBudget* budget_ = nullptr;
    std::vector<std::uint8_t> bytes_;
};

// A new block of size bytes, or FatalError("insufficient memory to continue
// (" + label + ")") when size is 0 or larger than the largest free block.
Block Allocate(MemoryBudget& budget, std::uint16_t size, std::string_view label);

// Frees the block (if any) and leaves it empty; releasing twice is harmless.
void Release(Block& block);

}  // namespace kelp
