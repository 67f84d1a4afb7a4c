#pragma once

namespace zavo::bench {

// Each gives the ratio of its work to its baseline, and tells the absolute values on standard error.

/// A reply of 100,000 names from bytes to records, against QJsonDocument.
double decode();
/// One keystroke over those names, against QSortFilterProxyModel.
double search();
/// From the start of the process to the first frame, against an empty window.
double start();
/// Peak memory on the main page, against an empty window.
double memory();
/// From records to the first frame for 5,000 rows of 24 months, against 50 rows.
double grid();
/// Memory after 300 visits to a customer, against 30 visits.
double leak();

} // namespace zavo::bench
