/*
 * Keeps one process-wide handler for errors that no code awaits, and falls back to printing on
 * stderr while that handler is empty.
 */
#include "engine/task/errors.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

UnobservedErrorHandler& Handler() {
  static UnobservedErrorHandler handler;
  return handler;
}

void PrintError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "unobserved error in a task or step sequence: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unobserved error in a task or step sequence (unknown type)\n");
  }
}

}  // namespace

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void ReportUnobservedError(std::exception_ptr error) {
  // A null pointer stops here, since PrintError would rethrow it and std::rethrow_exception
  // requires a non-null one.
  if (!error) return;
  if (Handler()) {
    Handler()(error);
  } else {
    PrintError(error);
  }
}

}  // namespace engine
