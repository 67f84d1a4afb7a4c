#pragma once

namespace zavo {

/// Makes the C library's heap behave as the program wants. First thing in main, before any thread starts.
void tuneHeap();

} // namespace zavo
