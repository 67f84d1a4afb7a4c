#pragma once

#include "sandbox/Options.h"
#include "sandbox/core/Database.h"

namespace zavo::sandbox {

/// The analysis compares the last quarter with the one before it; the made-up buying habits change at that line.
inline constexpr int quarterDays = 90;

/// Makes up the company in an empty database. A stored one has its sales moved up to today.
void prepareCompany(Database &database, const Options &options);

void createTables(Database &database);
void createIndexes(Database &database);
void addCustomers(Database &database, int count);
void addProducts(Database &database, int count);
void addSales(Database &database, const Options &options);
void addProfiles(Database &database);

} // namespace zavo::sandbox
