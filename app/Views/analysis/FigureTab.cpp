/*
 * Turns the user's stored options into the figure a tab shows and its number format, and writes a
 * new choice back. A pick in the dialog goes through store(), which updates the session's options,
 * saves them if they changed, and ends in the subclass's reload().
 */
#include "app/Views/analysis/FigureTab.h"

#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/session/Session.h"
#include "service/stores/LocalStores.h"

#include <QScopeGuard>

#include <algorithm>

namespace zavo {

FigureTab::FigureTab(PagePart &owner, Subject subject, const Look &look)
    : TabItemPage(owner, look)
    , m_subject(std::move(subject))
    , m_values{Lang::Value(), Lang::Margin(), Lang::Units()}
{
}

UserOPTIONS FigureTab::options() const
{
    return session().CurrentOptions.value_or(UserOPTIONS());
}

int FigureTab::position(Option option) const
{
    // Negative numbers become 0 too, but there is no upper limit: "7" gives 7, so a caller must
    // check it against its own list.
    return std::max(0, (options().*option).toInt());
}

void FigureTab::showValue(int value)
{
    // chosenValue() indexes m_values with this unchecked, so the value must be from 0 to 2.
    m_value = value;
    emit chosenValueChanged();
}

NumberFormat FigureTab::GetGridFormat(int value) const
{
    constexpr int units = 2;
    static const QHash<QString, QString> moneyCodes{{"Currency", "C0"}, {"Currency.00", "C2"}, {"No Decimals", "N0"}};
    const QLocale region = regionOr(Lang::uiCulture());
    if (value == units)
        return NumberFormat(options().Option1 == "0.00" ? "N2" : "N0", region);
    // Value and margin share this format; an Option0 that is not in the table gives N2.
    return NumberFormat(moneyCodes.value(options().Option0, "N2"), region);
}

QCoro::Task<> FigureTab::pick(QStringList items, Option option)
{
    if (const auto picked = co_await dialogs().pick(items))
        runSave(store(option, *picked));
}

QCoro::Task<> FigureTab::store(Option option, int position)
{
    // A choice that cannot be saved still holds for this session.
    const auto reloadAtEnd = qScopeGuard([this] { reload(); });

    // Blank options must never be saved over the user's own.
    if (!session().CurrentOptions)
        session().CurrentOptions = co_await stores().options().GetCurrentUserOptions(session().CurrentUserName);
    const QString text = QString::number(position);
    // The session takes the new text before the save starts, and picking the same position again
    // saves nothing.
    if (std::exchange(*session().CurrentOptions.*option, text) != text)
        co_await stores().options().SaveUserOptions(*session().CurrentOptions);
}

} // namespace zavo
