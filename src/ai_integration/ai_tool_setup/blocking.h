#pragma once
// Blocking work of the connection commands on the runtime's blocking pool.
// A worker that fails is reported with the command's own fixed text: the
// failure's detail is nothing the user can act on.
#include <functional>
#include <string>
#include <utility>

#include "common/result.h"
#include "common/runtime.h"
#include "shell/shell.h"

namespace tarvels::ai_tool_setup {

template <class T>
Result<T> on_blocking_pool(shell::App& app, const char* failure, std::function<Result<T>()> work) {
  auto outcome = app.runtime()
                     .spawn_blocking<Result<T>>(failure, [work = std::move(work)]() -> Result<Result<T>> {
                       return Result<Result<T>>(work());
                     })
                     .get();
  if (!outcome) return err(failure);
  return std::move(outcome).value();
}

}  // namespace tarvels::ai_tool_setup
