// SPDX-License-Identifier: MIT
#include "platform/system/memory.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/system/program_exit.hpp"

namespace kelp {

// Keeps a byte count beside the real allocations: a Block charges its size to the budget when
// built and gives it back once, in reset. A move hands the charge over with the budget pointer, so
// the emptied source returns nothing.
void MemoryBudget::setLimits(std::size_t total, std::size_t largestBlock) {
    total_ = total;
    largestBlock_ = largestBlock;
}

std::size_t MemoryBudget::totalFree() const {
    // The limits may be set below what is in use, where the unsigned difference would wrap: total
    // 100 with 120 in use gives 0.
    return inUse_ >= total_ ? 0 : total_ - inUse_;
}

std::size_t MemoryBudget::largestFreeBlock() const {
    return std::min(largestBlock_, totalFree());
}

Block::Block(MemoryBudget& budget, std::size_t size) : budget_(&budget), bytes_(size) {
    budget_->take(size);
}

Block::Block(Block&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::move(other.bytes_)) {
    other.bytes_.clear();
}

Block& Block::operator=(Block&& other) noexcept {
    if (this != &other) {
        // Returns the old charge while budget_ still points at the budget it came from.
        reset();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::move(other.bytes_);
        other.bytes_.clear();
    }
    return *this;
}

void Block::reset() {
    if (budget_ != nullptr) budget_->give(bytes_.size());
    // A null budget makes a second reset, or the destructor after it, give nothing back.
    budget_ = nullptr;
    bytes_.clear();
    bytes_.shrink_to_fit();
}

Block Allocate(MemoryBudget& budget, std::uint16_t size, std::string_view label) {
    if (size == 0 || size > budget.largestFreeBlock()) {
        FatalError("insufficient memory to continue (" + std::string(label) + ")");
    }
    return Block(budget, size);
}

void Release(Block& block) {
    block.reset();
}

}  // namespace kelp
