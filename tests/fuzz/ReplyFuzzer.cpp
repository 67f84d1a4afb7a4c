/*
 * Feeds arbitrary bytes to the reply parser and, if they parse, to the conversions that turn a
 * reply into the program's types. The entry point tries the bytes as JSON to indent and then as a
 * Reply; convertReply runs the readers for whole tables and passes the first rows to convertRow.
 * Each step runs in its own attempt, so an Error from one does not keep the next from running.
 */
#include "service/rest/Conversions.h"
#include "service/transport/Failure.h"

using namespace zavo;

namespace {

/// An Error is how bad input is meant to end. Anything else escapes, and is a finding.
template<typename Step>
void attempt(Step step)
{
    try {
        step();
    } catch (const Error &) {
    }
}

void convertRow(const Row &row)
{
    // The fold wraps every conversion separately; a single attempt around them all would stop at
    // the first Error.
    const auto convertWith = [&row](auto... conversions) { (attempt([&] { conversions(row); }), ...); };
    convertWith(toUser, toCompany, toRegistrationDetails, toFilter, toListEntry, toFavourite, toProfileValue, toContact,
                toQuickContact, toColleague, toParty, toNote, toReminder);
    attempt([&] { toCreatedNote(row, {}); });
    attempt([&] {
        const NTF notification = toNotification(row);
        notification.DateToShow();
        notification.SendAbbrev();
        notification.RecipientAbbrev();
    });
    attempt([&] {
        const ZAVOGraph point = toGraphPoint(row);
        (point.ThisYear + point.LastYear).toFixed(2);
        // qFatal aborts the process, so the fuzzer records a wrong value just as it would a crash.
        if (Decimal::parse(point.ThisYear.toString().toStdString()) != point.ThisYear)
            qFatal("A decimal does not survive its own text.");
    });
}

void convertReply(const Reply &reply)
{
    static const QLocale language("de_DE");
    Analysis analysis;
    attempt([&] { readAnalysis(reply, analysis); });

    const Table &table = reply.table();
    DrillDown drillDown;
    attempt([&] { readDrillDown(table, language, drillDown); });
    attempt([&] { readNames(table, NameDisplay::CodeThenName); });
    for (const int months : {6, 12, 24}) {
        Grid grid;
        attempt([&] { readGrid(table, months, language, grid); });
    }
    // Further rows would take the same ways, and throwing is slow.
    for (std::size_t index = 0; index < std::min<std::size_t>(table.rowCount(), 3); ++index)
        convertRow(table.row(index));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArrayView(data, qsizetype(size)).toByteArray();
    attempt([&] { indentedJson(bytes); });
    attempt([&] { convertReply(Reply(bytes)); });
    return 0;
}
