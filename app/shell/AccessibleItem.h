#pragma once

namespace zavo {

/// Tells screen readers what Qt 6.4 leaves out for the items of a window: that a control is disabled, that a row is
/// expanded or collapsed (a QML item with the properties `expandable` and `expanded`), and the name of a masked field.
/// It also leaves hidden items out, which Qt 6.4 lists, reads the rows of a list from the top, and tells row and column
/// in a grid (AccessibleTable).
/// Call once, after the QGuiApplication is made.
void completeAccessibleItems();

} // namespace zavo
