#pragma once
// Hands an exception caught on a worker thread to the application's thread, where it is thrown
// again from a queued call so that the application object's notify() reports it.

#include <exception>

namespace zv {

// The caller must hold no other reference to the exception: call it after the catch block has
// ended, so that the exception object is touched by the GUI thread alone from then on.
void rethrowOnGuiThread(std::exception_ptr e);

}  // namespace zv
