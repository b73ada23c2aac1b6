#pragma once
// A mutex-guarded value that remembers when a holder failed half-way, for the
// places whose behaviour differs when earlier work was left unfinished
// ("an empty list when its registry lock is poisoned", "taken over and logged").
#include <exception>
#include <mutex>
#include <utility>

namespace tarvels {

template <class T>
class PoisonLock {
 public:
  class Guard {
   public:
    Guard(PoisonLock& owner) : owner_(&owner), lock_(owner.mutex_), exceptions_(std::uncaught_exceptions()) {}
    Guard(Guard&&) = default;
    ~Guard() {
      // A holder that leaves through an exception may have left the value torn.
      if (owner_ && std::uncaught_exceptions() > exceptions_) owner_->poisoned_ = true;
    }
    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }
    // Marks the value as left in an unknown state by this holder.
    void poison() { owner_->poisoned_ = true; }
    // Takes the value over after an earlier failure.
    void clear_poison() { owner_->poisoned_ = false; }
    bool was_poisoned() const { return owner_->poisoned_; }

   private:
    PoisonLock* owner_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_;
  };

  PoisonLock() = default;
  explicit PoisonLock(T value) : value_(std::move(value)) {}

  // Always answers the guard; callers decide what a poisoned value means.
  Guard lock() { return Guard(*this); }

 private:
  std::mutex mutex_;
  bool poisoned_ = false;
  T value_{};
};

}  // namespace tarvels
