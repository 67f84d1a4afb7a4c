#include "sandbox/company/Codes.h"
#include "sandbox/company/Company.h"

#include <QRandomGenerator>

#include <algorithm>

namespace zavo::sandbox {
namespace {

const QString &cycle(const QStringList &words, qsizetype index)
{
    return words[index % words.size()];
}

/// Tells apart the names that come round again in a large company.
QString numbered(const QString &name, qsizetype round)
{
    return round == 0 ? name : QString("%1 %2").arg(name).arg(round + 1);
}

QString personName(int index)
{
    static const QStringList first{"Anna",  "Björn", "Chloé", "David", "Elif", "Felix",
                                   "Grace", "Hugo",  "Inés",  "Jonas", "Kate"};
    static const QStringList last{"Adler",  "Brooks",  "Doğan", "Ekström", "García", "Hart", "Keller",
                                  "Moreau", "O'Neill", "Price", "Rossi",   "Walsh",  "Young"};
    return cycle(first, index) + ' ' + cycle(last, index);
}

QVariantList customer(int index)
{
    static const QStringList regions{"North", "South", "East", "West", "Coast & Islands"};
    static const QStringList stems{
        "Alder & Finch", "Åkesson",    "Çınar",    "O'Malley's", "\"Blue Door\"", "Élysée",  "Şafak",   "Örnen",
        "Brücke",        "Cedar",      "Dockside", "Elm Row",    "Fjällgården",   "Güneş",   "Harbour", "Ivy Lane",
        "Juniper",       "Kestrel",    "Lantern",  "Maple",      "Niño",          "Oakwood", "Pebble",  "Quay",
        "Rowan",         "Salt & Rye", "Thistle",  "Upland",     "Violet",        "Willow",  "Yıldız",  "Zephyr",
        "Ängen",         "7th Street", "Birch",    "Meadow",     "Summit"};
    static const QList<std::pair<QString, QString>> trades{
        {"Café", "Cafés"},    {"Deli", "Retail"},  {"Hotel", "Hotels"},      {"Bistro", "Restaurants"},
        {"Market", "Retail"}, {"Bakery", "Cafés"}, {"Grill", "Restaurants"}, {"Inn", "Hotels"}};

    const QString &region = cycle(regions, index);
    const bool isPrivate = index % 12 == 11 && index < activeCustomers;
    if (isPrivate)
        return {customerCode(index), personName(index), region, "Private"};
    const auto &[trade, channel] = trades[index % trades.size()];
    return {customerCode(index), numbered(cycle(stems, index) + ' ' + trade, index / (stems.size() * trades.size())),
            region, channel};
}

Rows contacts(int customers)
{
    Rows rows;
    for (int index = 0; index < std::min(customers, activeCustomers); ++index) {
        const QString code = customerCode(index);
        const QString mail = '@' + code.toLower() + ".example.com";
        const auto phone = [&](int area) { return QString("+1 %1 555 01%2").arg(area).arg(code.right(2)); };
        if (index % 10 != 9)
            rows.append({code, personName(index), phone(202), phone(303), "buyer" + mail, "orders" + mail});
        if (index % 5 == 0)
            rows.append({code, personName(index + 50), phone(404), "", "accounts" + mail, ""});
    }
    return rows;
}

} // namespace

void addCustomers(Database &database, int count)
{
    Rows rows;
    for (int index = 0; index < count; ++index)
        rows.append(customer(index));
    database.executeForEach("INSERT INTO customers (code, name, region, channel) VALUES (?, ?, ?, ?)", rows);
    database.execute("INSERT INTO customers (code, name, prospect) VALUES ('N0001', 'Northgate Tea Rooms', 1)");
    database.executeForEach(
        "INSERT INTO contacts (customer, name, phone1, phone2, email1, email2) VALUES (?, ?, ?, ?, ?, ?)",
        contacts(count));
}

void addProducts(Database &database, int count)
{
    static const QList<std::pair<QString, QString>> goods{
        {"Espresso Beans", "Coffee"}, {"Çay Leaves", "Tea"},          {"Knäckebröd", "Bakery"},
        {"Oil & Vinegar", "Pantry"},  {"Crème Brûlée Mix", "Sweets"}, {"\"Early Bird\" Roast", "Coffee"},
        {"Jasmine Tea", "Tea"},       {"Baker's Flour", "Bakery"},    {"Lingonberry Jam", "Pantry"},
        {"Şekerpare", "Sweets"},      {"Decaf Blend", "Coffee"},      {"Mint Infusion", "Tea"},
        {"Rye Crackers", "Bakery"},   {"Wildflower Honey", "Pantry"}, {"Äppelkaka", "Sweets"}};
    static const QStringList sizes{"250 g", "500 g", "1 kg", "2 kg"};
    static const QStringList brands{"Hearthstead", "Mill & Meadow", "Solgläntan", "House Label"};

    QRandomGenerator random(1);
    Rows rows;
    for (int index = 0; index < count; ++index) {
        const auto &[good, category] = goods[index % goods.size()];
        const qsizetype size = index / goods.size();
        const int price = random.bounded(450, 900) * static_cast<int>(1 + size % sizes.size());
        const int cost = price * random.bounded(50, 80) / 100;
        rows.append({productCode(index), numbered(good + ' ' + cycle(sizes, size), size / sizes.size()), category,
                     cycle(brands, index), price, cost});
    }
    database.executeForEach("INSERT INTO products VALUES (?, ?, ?, ?, ?, ?)", rows);
}

} // namespace zavo::sandbox
