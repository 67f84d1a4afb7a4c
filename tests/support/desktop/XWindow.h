#pragma once

namespace zavo::test {

/// In a file of its own, because Xlib's macros break Qt's headers.
void askToClose(const char *displayName, unsigned long window);

} // namespace zavo::test
