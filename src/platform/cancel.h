#pragma once
// What the layers that start another application share with the runs that
// call them.
#include <atomic>
#include <memory>

namespace tarvels::platform {

// Set by the caller, from any thread, to ask a run to stop (the flag that
// the supervised runner takes).
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

// The answer when the program that would do the work is not there (the
// supervised runner's text for a program it could not start).
inline constexpr const char* kAppStartFailed = "Could not start the assistant command. Check that the app is installed.";

}  // namespace tarvels::platform
