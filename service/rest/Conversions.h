#pragma once

#include "service/records/Account.h"
#include "service/records/Activity.h"
#include "service/records/Analysis.h"
#include "service/records/CustomerContact.h"
#include "service/records/Lists.h"
#include "service/records/Note.h"
#include "service/records/Notification.h"
#include "service/records/Profile.h"
#include "service/records/QuickContact.h"
#include "service/records/Reminder.h"
#include "service/transport/Reply.h"

#include <QLocale>
#include <QString>

namespace zavo {

// From reply tables to records. Each throws an Error for a missing column or a value that does not convert; those that
// fill a result leave in it what they had read until then.

enum class NameDisplay { Name, Code, NameThenCode, CodeThenName };
NameDisplay toNameDisplay(const QString &option);

ZAVOUser toUser(const Row &row);
CompanyUser toCompany(const Row &row);
CompanyRegistrationDetails toRegistrationDetails(const Row &row);
FilterPair toFilter(const Row &row);

CustList toListEntry(const Row &row);
CustList toFavourite(const Row &row);
QList<NameEntry> readNames(const Table &table, NameDisplay display);
void readAnalysis(const Reply &reply, Analysis &analysis);

/// Where the values of a grid of 6, 12 or 24 months begin in its reply.
int firstPeriodColumn(int months);
void readGrid(const Table &table, int months, const QLocale &language, Grid &grid);
ZAVOGraph toGraphPoint(const Row &row);
void readDrillDown(const Table &table, const QLocale &language, DrillDown &drillDown);

ProfileList toProfileChoice(const Row &row);
ProfileList toProfileValue(const Row &row);
CustomerContact toContact(const Row &row);
QuickContact toQuickContact(const Row &row);

NTF toNotification(const Row &row);
NTFRecipient toColleague(const Row &row);
NTFRecipient toParty(const Row &row);

ZAVONote toNote(const Row &row);
/// The reply to a creation needs only the id: what else it lacks stays as it was sent.
ZAVONote toCreatedNote(const Row &row, ZAVONote sent);
Reminder toReminder(const Row &row);

} // namespace zavo
