/*
 * Maps the rows and tables of a service reply to the program's records. Small records are built by
 * one function per row, while name lists, analyses, grids and drill-downs are read a whole table
 * at a time. Most values are found by column name; grids, graphs and drill-downs go by position,
 * so there the column order matters. Failures surface as exceptions, and readGrid in particular
 * takes care to keep the good rows and report the earliest bad one, though it works on several
 * threads.
 */
#include "service/rest/Conversions.h"

#include "service/Resources/Lang.h"
#include "service/transport/Background.h"
#include "service/transport/DateText.h"
#include "service/transport/Failure.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace zavo {

namespace {

/// Shares one string among the rows that repeat it: a hundred thousand names have a handful of colours.
class RepeatedText
{
public:
    // Compares the cell with those seen before and, on a match, hands out the same QString, whose
    // data Qt shares between copies. Once eight different values are held, further ones are
    // converted each time and not remembered.
    QString operator()(const Cell &cell)
    {
        for (const auto &[known, text] : m_known) {
            if (known == cell)
                return text;
        }
        return m_known.size() < capacity ? m_known.emplace_back(cell, cell.text()).second : cell.text();
    }

private:
    // Keeps the linear search short even if a column turns out to hold many different values.
    static constexpr std::size_t capacity = 8;

    std::vector<std::pair<Cell, QString>> m_known;
};

// With the code "C1 " and the name " Ann ", NameThenCode gives "Ann||C1" and CodeThenName "C1||
// Ann ": the latter trims only the code. Code and Name alone return the text untouched.
QString composeName(const QString &code, QString name, NameDisplay display)
{
    switch (display) {
    case NameDisplay::Code:
        return code;
    case NameDisplay::NameThenCode:
        return name.trimmed() + "||" + code.trimmed();
    case NameDisplay::CodeThenName:
        return code.trimmed() + "||" + name;
    case NameDisplay::Name:
        break;
    }
    return name;
}

QString monthHeader(const QString &column, const QLocale &language)
{
    // The column holds a year and month, so a day is added to make a full date: "2024-03" is read
    // as "2024-03-15" and shows as "Mar-24" in English. Any other column name ends in the error
    // below.
    const QDateTime month = parseDateTime(column + "-15");
    if (!month.isValid())
        throw Error(Lang::ColumnNotMonth().arg(column));
    return language.toString(month.date(), u"MMM-yy");
}

// Overwrites those fields of the given note whose column isRead accepts and leaves the others
// alone. toNote and toCreatedNote differ only in that test and in the note they start from.
template<typename IsRead>
ZAVONote fillNote(ZAVONote note, const Row &row, IsRead isRead)
{
    static constexpr std::pair<std::string_view, QString ZAVONote::*> texts[] = {
        {"CustID", &ZAVONote::CustID},     {"YID", &ZAVONote::Yid},       {"DateMod", &ZAVONote::DateMod},
        {"PeriodID", &ZAVONote::PeriodID}, {"CVNote", &ZAVONote::CVNote}, {"colorid", &ZAVONote::Colorid},
        {"descript", &ZAVONote::descript},
    };
    // Read without asking isRead, so a reply without an id throws even for a created note.
    note.NoteID = row["NoteID"].toInt();
    for (const auto &[column, field] : texts) {
        if (isRead(column))
            note.*field = row[column].text();
    }
    if (isRead("sortid"))
        note.sortid = row["sortid"].toInt();
    // Also trims a descript that was kept from the note passed in.
    note.descript = note.descript.trimmed();
    return note;
}

} // namespace

// The match is exact and case-sensitive; an unknown or empty option falls back to the plain name.
NameDisplay toNameDisplay(const QString &option)
{
    if (option == "Code")
        return NameDisplay::Code;
    if (option == "Name||Code")
        return NameDisplay::NameThenCode;
    return option == "Code||Name" ? NameDisplay::CodeThenName : NameDisplay::Name;
}

ZAVOUser toUser(const Row &row)
{
    return {.uid = row["ID"].text(),
            .token = row["Token"].text(),
            .created = row["TimeCreated"].toDateTime(),
            .language = row["Language"].text(),
            .filter = row["Filter"].text(),
            .IsAdmin = row["Isadmin"].toInt(),
            .UserId = row["UserId"].toInt(),
            .FriendlyName = row["FriendlyName"].text()};
}

CompanyUser toCompany(const Row &row)
{
    return {.CoToken = row["CoToken"].text(),
            .CoDbName = row["connectionstringname"].text(),
            .Email = row["Email"].text(),
            .DataSourceType = row["DataSourceType"].toInt()};
}

CompanyRegistrationDetails toRegistrationDetails(const Row &row)
{
    // Filled by position, so the order must follow the members of the struct. All four are texts,
    // and a swap would still compile.
    return {row["Database"].text(), row["Token"].text(), row["DBO_User"].text(), row["Password"].text()};
}

FilterPair toFilter(const Row &row)
{
    return {.Description = row["class"].text(), .Key = row["Cat"].text()};
}

CustList toListEntry(const Row &row)
{
    return {row["cid"].text(), row["cname"].text(), row["BGColor"].text(), row["TxtColor"].text()};
}

CustList toFavourite(const Row &row)
{
    // Favourites have their id in a differently named column, and their colours are fixed here
    // instead of read from the reply.
    return {row["ccustid"].text(), row["cname"].text(), "White", "Black"};
}

// Each colour column has its own cache, so one with many values cannot use up the other's room. If
// a row throws, the names read so far are lost with the local list.
QList<NameEntry> readNames(const Table &table, NameDisplay display)
{
    QList<NameEntry> names;
    RepeatedText background;
    RepeatedText foreground;
    table.appendTo(names, [&](const Row &row) {
        QString code = row["cid"].text();
        // Must come before the return, which moves the code away.
        QString name = composeName(code, row["cname"].text(), display);
        return NameEntry{std::move(code), std::move(name), background(row["BGColor"]), foreground(row["TxtColor"])};
    });
    return names;
}

// The hidden count is set before the items are read, so it stands even if an item fails. With
// several rows in the second table the last one counts; with none, hiddenCount keeps its earlier
// value.
void readAnalysis(const Reply &reply, Analysis &analysis)
{
    const Table &hidden = reply.tableAt(1);
    for (std::size_t index = 0; index < hidden.rowCount(); ++index)
        analysis.hiddenCount = hidden.row(index)["Except"].toInt();

    reply.tableAt(0).appendTo(analysis.items, [](const Row &row) {
        return ZAVOStrings{.Description = row["description"].text(),
                           .Opptype = row["opptype"].toInt64(),
                           .SortOrder = row["sortorder"].toInt64(),
                           .OppClass = row["Oppclass"].text(),
                           .BackColour = row["BackColour"].text(),
                           .TextColour = row["TextColour"].text(),
                           .Prelated = row["prelated"].text(),
                           .CRelated = row["crelated"].text(),
                           .RelatedName = row["Cname"].text()};
    });
}

int firstPeriodColumn(int months)
{
    // Six months use columns 8 to 13, twelve use 2 to 13 and 24 use 2 to 25, counted from 0.
    return months == 6 ? 8 : 2;
}

// Works in three steps: headers, then row texts on the calling thread, then amounts in parallel.
// New rows go after those already in the grid. On failure the rows before the bad one stay,
// complete, and the error is rethrown.
void readGrid(const Table &table, int months, const QLocale &language, Grid &grid)
{
    grid.firstPeriodColumn = firstPeriodColumn(months);
    for (const QString &column : table.columnNames()) {
        grid.idHeaders.append(column);
        // The first two columns keep their names and each later one must be a month, even those
        // before firstPeriodColumn. The test counts what textHeaders already holds, so the list
        // has to be empty on entry.
        grid.textHeaders.append(grid.textHeaders.size() < 2 ? column : monthHeader(column, language));
    }

    // The rows and their texts first, on this thread: the program's threads share few heaps, and would wait for them.
    using Failed = std::optional<std::pair<std::size_t, std::exception_ptr>>; ///< At a row of the table.
    const qsizetype before = grid.rows.size();
    Failed failure;
    try {
        table.appendTo(grid.rows, [&](const Row &row) {
            // Each row gets its full number of periods now, so the threads only have to write into
            // existing places.
            return GridRow{row.at(0).text(), row.at(1).text(), QList<Decimal>(months)};
        });
    } catch (...) {
        // Held back, not thrown, because the rows before this one still need their amounts. The
        // number of rows added so far is the index of the failing row.
        failure.emplace(std::size_t(grid.rows.size() - before), std::current_exception());
    }

    // Then the amounts, which take most of the time, a stretch of rows a thread. They need no memory of their own.
    const Stretches stretches(grid.rows.size() - before, 500);
    // One slot per stretch, so threads can record a failure without a lock.
    std::vector<Failed> failures(stretches.number);
    // Taken once, before the threads start, because the non-const data() may detach the list. The
    // rows must not be resized until inParallel has returned, or this pointer would dangle.
    GridRow *records = grid.rows.data() + before;
    inParallel(stretches.number, [&](int stretch) {
        // Declared outside the try block so that the handler still knows which row failed.
        auto index = std::size_t(stretches.first(stretch));
        try {
            for (; index < std::size_t(stretches.end(stretch)); ++index) {
                const Row row = table.row(index);
                Decimal *periods = records[index].Periods.data();
                for (int month = 0; month < months; ++month)
                    periods[month] = row.at(grid.firstPeriodColumn + month).toDecimal();
            }
        } catch (...) {
            // Ends this stretch at its first bad row; the other stretches carry on.
            failures[stretch].emplace(index, std::current_exception());
        }
    });

    // As row by row: the rows before the first that cannot be read are kept.
    for (auto &stretchFailure : failures) {
        // The lowest row wins, whichever thread finished first: with failures at rows 700 and
        // 1200, row 700 is reported and rows 0 to 699 are kept.
        if (stretchFailure && (!failure || stretchFailure->first < failure->first))
            failure = std::move(stretchFailure);
    }
    if (failure) {
        // Counted from the rows that were there before the call. Cutting comes before the rethrow,
        // so the caller never sees rows with amounts missing.
        grid.rows.resize(before + qsizetype(failure->first));
        std::rethrow_exception(failure->second);
    }
}

ZAVOGraph toGraphPoint(const Row &row)
{
    return {row.at(0).text(), row.at(1).toDecimal(), row.at(2).toDecimal()};
}

void readDrillDown(const Table &table, const QLocale &language, DrillDown &drillDown)
{
    // The headers are replaced, while the rows are added to those already present.
    drillDown.textHeaders = table.columnNames();
    table.appendTo(drillDown.rows, [&](const Row &row) {
        // The date text has no year. The last column is a percentage and is shifted two decimal
        // places, so 12.5 becomes 0.125.
        return Transaction{.trandate = language.toString(row.at(0).toDateTime().date(), u"dd-MMM"),
                           .name = row.at(1).text().trimmed(),
                           .smanid = row.at(2).text(),
                           .salevalue = row.at(3).toDecimal(),
                           .salemargin = row.at(4).toDecimal(),
                           .saleunits = row.at(5).toDecimal(),
                           .saleperunit = row.at(6).toDecimal(),
                           .margpercent = row.at(7).toDecimal().shifted(-2)};
    });
}

ProfileList toProfileChoice(const Row &row)
{
    // ProfileBusInd is not read and stays 0; the reply for choices need not have that column.
    return {.ProfileListID = row["ID"].toInt(),
            .ProfileListType = row["Type"].toInt(),
            .ProfileSortOrder = row["SortOrder"].toInt(),
            .ProfileListTypeDesc = row["TypeDesc"].text(),
            .ProfileListItem = row["item"].text()};
}

ProfileList toProfileValue(const Row &row)
{
    // Builds on the choice, so a value's reply needs all of its columns and BusInd as well.
    ProfileList value = toProfileChoice(row);
    value.ProfileBusInd = row["BusInd"].toInt();
    return value;
}

CustomerContact toContact(const Row &row)
{
    return {.CustomerID = row["cid"].text(),
            .CType = row["Ctype"].text(),
            .Name = row["Name"].text(),
            .Email1 = row["Email1"].text(),
            .Email2 = row["Email2"].text(),
            .Phone1 = row["Phone1"].text(),
            .Phone2 = row["Phone2"].text()};
}

QuickContact toQuickContact(const Row &row)
{
    // The type letter decides whether isEmail() or isPhone() holds. Name and contact point are
    // trimmed here, unlike the texts in toContact.
    return {.contactID = row["contactID"].toInt(),
            .type = row["Ctype"].toChar(),
            .Contactname = row["Fullname"].text().trimmed(),
            .ContactPoint = row["CPoint"].text().trimmed()};
}

NTF toNotification(const Row &row)
{
    // The sender's status has both bits set, 8 | 16 = 24. It is separate from the notification's
    // own StatusID below, which is what ReadColour looks at.
    const NTFRecipient sender{.UserId = row["SenderID"].toInt(),
                              .Email = row["Sender"].text(),
                              .Name = row["NameFrom"].text(),
                              .Status = NotificationStatus::Unread | NotificationStatus::Read};
    // SendRecipients, OtherID and OtherName are not filled and stay empty.
    return {.NotificationID = row["NotificationID"].toInt(),
            .SourceID = sender.UserId,
            .Source = sender,
            .StatusID = row["Notification_StatusID"].toInt(),
            .TypeID = row["TypeID"].toInt(),
            .SourceTypeID = row["SourceTypeID"].toInt(),
            .MessageHead = row["MessageHead"].text(),
            .MessageText = row["MessageText"].text(),
            .Sender = sender.Email,
            .Recipient = row["Recipient"].text(),
            .CustID = row["CustID"].text(),
            .ProdID = row["ProdID"].text(),
            .CustName = row["CustName"].text(),
            .ProdName = row["ProdName"].text(),
            .Created = row["TimeSent"].toDateTime()};
}

NTFRecipient toColleague(const Row &row)
{
    // Status is left at 0, since a colleague is not yet party to a notification; toParty reads it
    // from the row.
    return {.UserId = row["UserID"].toInt(), .Email = row["Email"].text(), .Name = row["EmailFrom"].text().trimmed()};
}

NTFRecipient toParty(const Row &row)
{
    return {.UserId = row["Notification_UserID"].toInt(),
            .Email = row["Email"].text().trimmed(),
            .Name = row["EmailFrom"].text().trimmed(),
            .Status = row["Notification_StatusID"].toInt()};
}

ZAVONote toNote(const Row &row)
{
    // Accepts every column, so one missing from the reply throws instead of leaving a gap.
    return fillNote({}, row, [](std::string_view) { return true; });
}

ZAVONote toCreatedNote(const Row &row, ZAVONote sent)
{
    // A reply holding only NoteID 57 gives the sent note with the id 57. A column that is present
    // replaces what was sent.
    return fillNote(std::move(sent), row, [&row](std::string_view column) { return row.hasColumn(column); });
}

Reminder toReminder(const Row &row)
{
    // Rem_Cid and Rem_Contact are not read and stay null. The start is taken from the DateCreated
    // column.
    return {.Reminderid = row["reminderid"].toInt(),
            .Rem_CName = row["Name"].text(),
            .Rem_Title = row["Title"].text(),
            .Rem_Location = row["Location"].text(),
            .Rem_Details = row["Details"].text(),
            .Rem_DateStart = row["DateCreated"].toDateTime(),
            .Rem_DateDue = row["DueDate"].toDateTime(),
            .Rem_BGColor = row["LightColour"].text(),
            .Rem_Status = row["Status"].toInt()};
}

} // namespace zavo
