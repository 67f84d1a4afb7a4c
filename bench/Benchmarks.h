#pragma once

namespace zavo::bench {

// Each tells what it measured on standard error. These give the ratio of their work to a baseline.

/// A reply of 100,000 names from bytes to records, against QJsonDocument.
double decode();
/// One keystroke over those names, against QSortFilterProxyModel.
double search();
/// Building the search over those names, against building QSortFilterProxyModel over them.
double index();
/// From the start of the process to the first frame of the login page, against an empty window built the same way.
double start();
/// Peak memory on the main page, against an empty window built the same way.
double memory();
/// From the reply to the first frame for 5,000 rows of 24 months, against 50 rows.
double grid();

// These give an absolute value.

/// Kilobytes of memory that a visit to a customer leaves behind.
double leak();
/// The longest event on the UI thread from Sign in until 100,000 customers are listed, in milliseconds.
double stall();

} // namespace zavo::bench
