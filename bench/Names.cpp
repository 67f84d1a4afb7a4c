/*
 * Times three jobs over a generated list of names: decoding the service's reply, narrowing the
 * list as a word is typed, and building what that narrowing needs. Each runs beside a Qt
 * counterpart on the same data, and the result is the ratio that compare() gives. The reply comes
 * from a fixed seed. decode() reads its bytes directly, while search() and index() first turn them
 * into entries, then into listed names for one side and plain strings for the other. The checks
 * make sure that both sides did equal work, since a reader or filter that drops rows would look
 * fast.
 */
#include "app/models/NameSearchModel.h"
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "service/rest/Conversions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <algorithm>
#include <malloc.h>

using namespace Qt::StringLiterals;

namespace zavo::bench {
namespace {

// Added to 100'000, the row numbers give ids from C100000 to C199999, all of one length.
constexpr int nameCount = 100'000;

// The fixed seed makes each call return the same bytes, so runs can be compared with one another.
// Ids are unique but names may repeat: 14 families, 9 trades and 10'000 numbers are drawn
// independently.
QByteArray namesReply()
{
    const QByteArrayList families{"Alder",  "Bergström", "Castillo", "Dunmore",  "Eriksen", "Fairfax", "Gündoğan",
                                  "Harbor", "Ingram",    "Juniper",  "Kingsley", "Lefèvre", "Marlow",  "Northgate"};
    // The accented letters take several bytes in UTF-8, so the readers have more than ASCII to
    // convert. None of the words needs escaping in JSON, which is why they can be pasted in as
    // they are.
    const QByteArrayList trades{"Bakery", "Café", "Catering", "Deli", "Foods", "Grocers", "Hotel", "Market", "& Sons"};
    QRandomGenerator random(1);
    // bounded() excludes its limit, so the index stays inside a list that is not empty. The word
    // is returned by value, which lets a caller pass a temporary list, as the colours below do.
    const auto anyOf = [&random](const QByteArrayList &words) { return words[random.bounded(int(words.size()))]; };

    // It grows piece by piece, as a body from the network does.
    QByteArray reply = R"({"Table":[)";
    for (int row = 0; row < nameCount; ++row) {
        reply += row == 0 ? "{" : ",{";
        reply += R"("cid":"C)" + QByteArray::number(100'000 + row);
        // One random draw to a statement: two within one expression could be evaluated in either
        // order, and the reply would then depend on the compiler.
        reply += R"(","cname":")" + anyOf(families) + ' ';
        reply += anyOf(trades) + ' ';
        reply += QByteArray::number(random.bounded(10'000));
        reply += R"(","BGColor":")" + anyOf({"#FFFFFF", "#C6EFCE", "#FFC7CE", "#FFEB9C"});
        reply += R"(","TxtColor":"#000000"})";
    }
    reply += "]}";
    return reply;
}

QList<NameEntry> readWithReply(const QByteArray &reply)
{
    return readNames(Reply(reply).table(), NameDisplay::Name);
}

QList<NameEntry> readWithQt(const QByteArray &reply)
{
    // A document that does not parse, or has no "Table", gives an empty array rather than an
    // error; the comparison in decode() is what would show it.
    const QJsonArray rows = QJsonDocument::fromJson(reply).object().value("Table"_L1).toArray();
    QList<NameEntry> names;
    names.reserve(rows.size());
    for (const auto &value : rows) {
        const QJsonObject row = value.toObject();
        names.append({row.value("cid"_L1).toString(), row.value("cname"_L1).toString(),
                      row.value("BGColor"_L1).toString(), row.value("TxtColor"_L1).toString()});
    }
    return names;
}

QList<ListedName> listed(const QList<NameEntry> &entries)
{
    QList<ListedName> names;
    names.reserve(entries.size());
    for (const NameEntry &entry : entries)
        names.append({entry.Name, {entry.Name, entry.CID}, entry.BackgroundColor, entry.TextColor});
    return names;
}

bool isSame(const NameEntry &a, const NameEntry &b)
{
    return a.CID == b.CID && a.Name == b.Name && a.BackgroundColor == b.BackgroundColor && a.TextColor == b.TextColor;
}

} // namespace

double decode()
{
    const QByteArray reply = namesReply();
    // Done once, before any timing. The ranges must agree in length as well as entry by entry, in
    // the same order.
    require(std::ranges::equal(readWithReply(reply), readWithQt(reply), isSame), "The two readers differ.");

    // Makes a trial out of a reader. The trial refers to the reply instead of copying it, so the
    // reply has to outlive compare().
    const auto reading = [&reply](auto read) {
        return [&reply, read] {
            // Neither is to find the memory that the other has freed, warm or in pieces.
            malloc_trim(0);
            // Declared outside the timed action, so that freeing 100'000 entries is not counted as
            // reading.
            QList<NameEntry> names;
            return millisecondsOf([&] { names = read(reply); });
        };
    };
    return compare(QString("decode %1 MB").arg(double(reply.size()) / 1e6, 0, 'f', 1), "ms", 31, reading(readWithReply),
                   reading(readWithQt));
}

double search()
{
    const QList<NameEntry> entries = readWithReply(namesReply());
    QStringList texts;
    for (const NameEntry &entry : entries)
        texts.append(entry.Name);
    NameSearchModel model;
    model.setNames(listed(entries));
    QStringListModel source(texts);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    // The word is typed in lower case while the names hold "Market", so the proxy would find
    // nothing if case counted.
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);

    // A word typed letter by letter. The model's answer is asked for, as a view would: the proxy filters only then.
    const QString word = "market";
    // Times one filter through the model interface that both lists share. The list is only read
    // here; the filter passed along with it is what changes it.
    const auto typing = [&word](const QAbstractItemModel &list, auto filter) {
        return [&word, &list, filter] {
            double total = 0;
            // The queries are "m", "ma", "mar" and so on to "market". The trial gives the mean of
            // the six, that is, milliseconds per keystroke.
            for (int typed = 1; typed <= word.size(); ++typed) {
                total += millisecondsOf([&] {
                    filter(word.first(typed));
                    require(list.rowCount() > 0, "The search found nothing.");
                });
            }
            return total / double(word.size());
        };
    };
    const auto searchModel = [&model](const QString &query) { model.search(query); };
    // Attached, the proxy removes its rows range by range, which takes it more than twice as long.
    const auto filterProxy = [&](const QString &query) {
        // The order matters: the text changes while no rows are attached, and attaching them again
        // makes the proxy start afresh, so that the rowCount() in typing() filters the whole list
        // in one pass.
        proxy.setSourceModel(nullptr);
        proxy.setFilterFixedString(query);
        proxy.setSourceModel(&source);
    };
    const double ratio = compare("search", "ms", 15, typing(model, searchModel), typing(proxy, filterProxy));
    // Each side's last trial ended on the whole word, so both still show the rows for "market" and
    // their counts can be compared.
    require(model.rowCount() == proxy.rowCount(), "The two searches differ.");
    return ratio;
}

double index()
{
    const QList<NameEntry> entries = readWithReply(namesReply());
    const QList<ListedName> names = listed(entries);
    QStringList texts;
    for (const NameEntry &entry : entries)
        texts.append(entry.Name);
    const QStringListModel source(texts);

    // Each is given the records as it takes them, and ends ready for the first keystroke.
    const auto building = [](auto build) {
        // The build is timed as a whole, and what it makes is local to it, so both sides pay for
        // taking their structure down as well as for setting it up.
        return [build] {
            malloc_trim(0);
            return millisecondsOf(build);
        };
    };
    const auto nameIndex = [&names] { require(!NameIndex(names).letters().isEmpty(), "The index has no letters."); };
    const auto proxyModel = [&source] {
        QSortFilterProxyModel proxy;
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        proxy.setSourceModel(const_cast<QStringListModel *>(&source));
        // No filter text is set, so each row has to come through. Asking for the count also makes
        // the proxy build its row mapping, which it puts off until then.
        require(proxy.rowCount() == source.rowCount(), "The proxy lost rows.");
    };
    return compare("index", "ms", 31, building(nameIndex), building(proxyModel));
}

} // namespace zavo::bench
