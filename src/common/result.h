/*
 * Carries a value or an error as an ordinary return value. A function returns its value directly
 * or an Err built by err or err_value; both convert implicitly to Result, and the caller tests ok
 * before reading either side. The void form has no value to store, so it keeps a flag beside the
 * error.
 */
#pragma once
// Value-or-error without exceptions crossing module boundaries.
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarvels {

template <class E>
struct Err {
  E error;
};

inline Err<std::string> err(std::string message) { return {std::move(message)}; }
template <class E>
Err<std::decay_t<E>> err_value(E&& e) {
  return {std::forward<E>(e)};
}

template <class T, class E = std::string>
class [[nodiscard]] Result {
 public:
  // Chosen by index rather than by type, so T and E may be the same type, as in
  // Result<std::string>.
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  template <class E2, class = std::enable_if_t<std::is_constructible_v<E, E2&&>>>
  Result(Err<E2> e) : v_(std::in_place_index<1>, E(std::move(e.error))) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const E& error() const& { return std::get<1>(v_); }
  E&& error() && { return std::get<1>(std::move(v_)); }
  T value_or(T fallback) const& { return ok() ? value() : std::move(fallback); }

 private:
  std::variant<T, E> v_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
 public:
  Result() = default;
  template <class E2, class = std::enable_if_t<std::is_constructible_v<E, E2&&>>>
  Result(Err<E2> e) : failed_(true), e_(std::move(e.error)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  // After success this is a default-constructed E, where the general form throws
  // std::bad_variant_access.
  const E& error() const& { return e_; }
  E&& error() && { return std::move(e_); }

 private:
  bool failed_ = false;
  E e_{};
};

using Status = Result<void>;

}  // namespace tarvels
