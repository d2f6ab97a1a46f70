#pragma once
// Where errors go that no code awaits: an exception escaping a fire-and-forget task or a step
// sequence ends that sequence only and is handed to this handler (default: one line on stderr).

#include <exception>
#include <functional>

namespace engine {

using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Replaces the handler; pass an empty function to restore the default. Returns the old one.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);
void ReportUnobservedError(std::exception_ptr error);

}  // namespace engine
