/*
 * Defines the settings rows whose values are picked from a list, and converts between stored texts
 * and what the user sees. A single language table serves cultureOf and languageOf, and also
 * supplies the items of the language row.
 */
#include "app/Views/main/SettingChoices.h"

#include "service/Resources/Lang.h"

#include <algorithm>

namespace zavo {

namespace {

struct Language
{
    const char *culture;
    const char *item; ///< Null for one that only the service can set.
    QString (*name)();
};

/// The first stands in for an unknown one.
constexpr Language languages[] = {
    {"en-US", "English-US", Lang::EnglishUS}, {"en-GB", "English-UK", Lang::EnglishUK},
    {"de-DE", "German", Lang::German},        {"es-MX", "Spanish", Lang::Spanish},
    {"sv-SE", "Swedish", Lang::Swedish},      {"tr-TR", "Turkish", Lang::Turkish},
    {"fr-FR", nullptr, Lang::French},
};

// The column to search is a member pointer, so "German" by item and "de-DE" by culture reach the
// same entry. The reference stays valid because the table is static.
const Language &languageWith(const char *Language::*field, const QString &text)
{
    const auto *found = std::ranges::find_if(languages, [&](const Language &one) { return text == one.*field; });
    return found == std::end(languages) ? languages[0] : *found;
}

QStringList languageItems()
{
    QStringList items;
    for (const Language &language : languages) {
        // French has no item, so six of the seven languages are offered, in table order.
        if (language.item)
            items.append(language.item);
    }
    return items;
}

} // namespace

// The list order is the screen order. The customer filter row has neither slot nor items, so its
// kind must be checked before the slot is used.
QList<SettingChoice> settingChoices()
{
    using enum SettingChoice::Kind;
    const QStringList nameDisplays{"Name", "Code", "Name||Code", "Code||Name"};
    return {
        {{"Set_MoneyVal", "MoneyVaLabel", Lang::Money_Value()},
         &UserOPTIONS::Option0,
         {"Currency", "Currency.00", "No Decimals", "0.00"}},
        {{"Set_Units", "UnitValLabel", Lang::Units()}, &UserOPTIONS::Option1, {"No Decimals", "0.00"}},
        {{"Set_View", "CustViewLabel", Lang::View()}, &UserOPTIONS::Option3, {"Normal", "Customer"}},
        {{"Set_Lang", "LanguageLabel", Lang::Language()}, &UserOPTIONS::Option4, languageItems(), Language},
        {{"Set_GridShow", "GridShowsLabel", Lang::Grid_shows_Last()},
         &UserOPTIONS::Option5,
         {"6 Months", "12 Months", "24 Months"}},
        {.look = {"CustFilterText", "CustFilterValue", Lang::Customer_Filter()}, .kind = CustomerFilter},
        {{"Set_CustName", "DisplayShowsLabel", Lang::Customer_Name_Display()}, &UserOPTIONS::Option9, nameDisplays},
        {{"Set_ProdName", "DisplayProdShowsLabel", "Product Name Displays:"}, &UserOPTIONS::Option2, nameDisplays},
    };
}

QString cultureOf(const QString &language)
{
    return languageWith(&Language::item, language).culture;
}

// Also names a culture that has no item in the list, such as "fr-FR".
QString languageOf(const QString &culture)
{
    return languageWith(&Language::culture, culture).name();
}

QString filterDescription(const QString &filter)
{
    // Cuts after the first colon: in "C1:North" it is at 2, so mid(3) gives "North". Without a
    // colon, indexOf gives -1 and mid(0) keeps the whole text.
    return filter.toUpper() == "ALL" ? "ALL" : filter.mid(filter.indexOf(':') + 1);
}

} // namespace zavo
