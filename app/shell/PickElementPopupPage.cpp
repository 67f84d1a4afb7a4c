/*
 * Numbers the given items and reports the tapped one through a callback, then closes.
 */
#include "app/shell/PickElementPopupPage.h"

#include "app/models/RowText.h"

namespace zavo {

PickElementPopupPage::PickElementPopupPage(const QVariantList &items, ItemSelectedAction action, Placement placement)
    : PopupPage(placement == Placement::Centred ? "PickElementPopupPage" : "InPlacePicker")
    , _itemSelectedAction(std::move(action))
{
    // The size is read before the append, so each Id equals the row's index.
    for (const QVariant &item : items)
        m_rows.append({int(m_rows.size()), item.toString(), item});
}

QStringList PickElementPopupPage::titles() const
{
    QStringList titles;
    for (const auto &row : m_rows)
        titles.append(rowText(row.Title));
    return titles;
}

void PickElementPopupPage::TapGestureRecognizer_Tapped(int row)
{
    // A row out of range closes the popup without a callback, which leaves nothing picked.
    if (!isClosed() && _itemSelectedAction && row >= 0 && row < m_rows.size())
        _itemSelectedAction(m_rows[row]);
    close();
}

} // namespace zavo
