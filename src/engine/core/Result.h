#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

inline namespace Engine {

/// Why an operation gave no value: `return Failure{"not a picture"};`
struct Failure {
    std::string message;
};

/// A value, or the text of the error that prevented it. Reading a missing value throws that text.
template <class T = void>
class [[nodiscard]] Result {
public:
    template <class Value = T>
        requires std::is_convertible_v<Value, T>
    Result(Value&& value) : value_(std::forward<Value>(value))
    {
    }
    Result(Failure failure) : error_(std::move(failure.message)) {}

    explicit operator bool() const { return value_.has_value(); }
    const std::string& Error() const { return error_; }

    T& operator*() & { return Require(), *value_; }
    const T& operator*() const& { return Require(), *value_; }
    T operator*() && { return Require(), std::move(*value_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T ValueOr(T fallback) const { return value_.value_or(std::move(fallback)); }

private:
    void Require() const
    {
        if (!value_) {
            throw std::runtime_error(error_);
        }
    }

    std::optional<T> value_;
    std::string error_;
};

/// Success (`return {};`), or the text of an error.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : error_(std::move(failure.message)), failed_(true) {}

    explicit operator bool() const { return !failed_; }
    const std::string& Error() const { return error_; }

private:
    std::string error_;
    bool failed_ = false;
};

} // namespace Engine
