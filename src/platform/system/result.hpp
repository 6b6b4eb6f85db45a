// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kelp {

// Why something failed, as a text for a message ("Open of X.ICN failed: No
// such file or directory"). Converts to a failed Result of any type.
struct Failure {
    std::string reason;
};

inline Failure Fail(std::string reason) {
    return Failure{std::move(reason)};
}

// The value of an operation that can fail, or the reason it failed: the one
// way the file code reports failures. Result<void> has no value.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : reason_(std::move(failure.reason)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    // The reason; empty when ok().
    const std::string& reason() const { return reason_; }
    // The failure, to hand on as a Result of another type.
    Failure failure() const { return Failure{reason_}; }

private:
    std::optional<T> value_;
    std::string reason_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), reason_(std::move(failure.reason)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& reason() const { return reason_; }
    Failure failure() const { return Failure{reason_}; }

private:
    bool failed_ = false;
    std::string reason_;
};

}  // namespace kelp
