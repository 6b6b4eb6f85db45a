// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

namespace kelp {

// Exchanges a and b when a > b, so that a <= b afterwards.
template <class T>
void OrderPair(T& a, T& b) {
    if (a > b) std::swap(a, b);
}

}  // namespace kelp
