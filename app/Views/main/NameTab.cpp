/*
 * Runs a tab of customers or products, as its Catalogue says: it reads the names, indexes them in
 * the background, shows them by letter or search, and opens rows and ranked lists. load() fills
 * m_all and m_shown together, and a shown row finds its entry in m_all through positionOf(). The
 * stored search and the reload flag live in the session, where other pages can reach them, and
 * refresh() picks them up. Reads may overlap, so each takes a ticket and only the newest may show
 * its result.
 */
#include "app/Views/main/NameTab.h"

#include "app/Views/main/AddNewProspect.h"
#include "app/Views/main/DisplayOptions.h"
#include "app/Views/main/RankedListPage.h"
#include "app/platform/Platform.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Navigation.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"
#include "service/transport/Background.h"

#include <algorithm>

namespace zavo {

namespace {

TabItemPage::Look lookOf(Side side)
{
    const QString markup = "Views/main/NameTab";
    if (side == Side::Customer)
        return {"CustPage", "CustPageTab", markup, Lang::Customers(), "customers", "customers_filled"};
    return {"ProdPage", "ProdPageTab", markup, Lang::Products(), "products", "products_filled"};
}

QSet<QString> prospectsAmong(const QList<CustNames> &customers)
{
    QSet<QString> ids;
    for (const CustNames &customer : customers) {
        if (isProspectColour(customer.BackgroundColor))
            ids.insert(customer.CID);
    }
    return ids;
}

} // namespace

NameTab::NameTab(PagePart &owner, Side side, DisplayOptions &options)
    : TabItemPage(owner, lookOf(side))
    , m_catalogue(Catalogue::of(side))
    , m_options(options)
    , m_favouritesItem("favouritesItem", {platform().image("favorite", "favorites"), Lang::Favourites()},
                       [this] { GoToFavorites(); })
    , m_prospectItem("addProspectItem", {platform().image("add_person", "add"), Lang::AddNewProspect()},
                     [this] { GoToNewProspect(); })
    , m_listsItem("listsItem", {platform().image("prod_lists", "productslist"), Lang::RankedLists()},
                  [this] { run(chooseList()); })
{
    // Texts are fetched here, in the language set by then, and keep the order of rankedLists for
    // chooseList().
    for (const RankedList &list : m_catalogue.rankedLists)
        m_listTitles.append(list.title());
    ToolbarItems = {&m_favouritesItem, &m_listsItem};
    // Customers get favourites, new prospect and lists, in this order; products get only the first
    // and the last.
    if (isCustomers())
        ToolbarItems.insert(1, &m_prospectItem);
}

QString NameTab::nameOf(const QString &code) const
{
    // Searches m_all from the start, and finds nothing until the first load has ended.
    const auto found = std::ranges::find(m_all, code, &NameEntry::CID);
    return found == m_all.end() ? QString() : found->Name;
}

void NameTab::refresh()
{
    // The flag is taken first so that it is cleared even when names are missing anyway. In the
    // other order it would survive and cause a second reload.
    if (takeReloadFlag() || m_needsNames)
        reload();
    run(reloadAfterSaves());
    if (hasStoredSearch()) {
        setFieldText(storedSearch().trimmed());
        showMatching(m_fieldText);
    }
}

bool NameTab::hasStoredSearch() const
{
    return !storedSearch().isEmpty();
}

void NameTab::showAll()
{
    m_shown.showAll();
    setFieldText({});
}

void NameTab::HandlerOfCharButton(const QString &letter)
{
    setFieldText({});
    // Otherwise the next refresh() would replace the letter with the old search.
    storedSearch().clear();
    m_shown.showLetter(letter);
    emit letterChosen(letter);
}

void NameTab::HandlerOfTextChanged(const QString &text)
{
    setFieldText(text);
    // Emptying the field leaves the list and the stored search alone. An empty text given to
    // HandlerOfSearchButton() clears the search and shows all names.
    if (!text.isEmpty())
        HandlerOfSearchButton(text);
}

void NameTab::HandlerOfSearchButton(const QString &text)
{
    storedSearch() = text;
    showMatching(text);
}

void NameTab::HandlerOfSelectedItem(int row)
{
    if (m_showsFailure)
        return;
    // A row counts only what is shown. After a search, row 0 may be entry 250 of m_all.
    const NameEntry &entry = m_all[m_shown.positionOf(row)];
    run(openItem({entry.CID, entry.Name, entry.BackgroundColor, entry.TextColor}));
}

void NameTab::GoToNewProspect()
{
    navigation().push(std::make_shared<AddNewProspect>(pageContext()));
}

bool NameTab::hasArrows() const
{
    return platform().hasLetterBarArrows();
}

bool NameTab::takeReloadFlag()
{
    // Reads and clears in one step, so a flag of 1 causes one reload. Any other value is also set
    // to 0, but gives false.
    return std::exchange(session().*m_catalogue.reloadFlag, 0) == 1;
}

QString &NameTab::storedSearch() const
{
    return session().*m_catalogue.searchText;
}

void NameTab::setFieldText(const QString &text)
{
    // The signal goes out only on a real change, so a view that hands the same text back starts no
    // loop.
    if (std::exchange(m_fieldText, text) != text)
        emit fieldTextChanged();
}

void NameTab::showMatching(const QString &query)
{
    if (query.isEmpty())
        m_shown.showAll();
    else
        m_shown.search(query);
}

QString NameTab::selector() const
{
    const QString filter = session().CurrentUser.value_or(ZAVOUser()).filter;
    // The filter is compared in capitals, so "All" and "c0:all" also stand for all names. Products
    // ignore the filter.
    const bool isAll = filter.toUpper() == "ALL" || filter.toUpper() == "C0:ALL";
    return isCustomers() && !isAll ? filter : AllNamesCode;
}

// Static because it runs in the background, where it must not touch the members of the tab.
IndexedNames NameTab::indexed(const QList<NameEntry> &entries, bool failed)
{
    QList<ListedName> listed;
    listed.reserve(entries.size());
    // One item for each entry, in the same order. Sorting or skipping here would make positionOf()
    // point to the wrong entry of m_all.
    for (const NameEntry &entry : entries)
        listed.append({entry.Name, {entry.Name, entry.CID}, entry.BackgroundColor, entry.TextColor});
    if (failed && !listed.isEmpty())
        listed.last().isFailure = true;
    return IndexedNames(std::move(listed));
}

void NameTab::show(const QList<NameEntry> &entries, IndexedNames indexed)
{
    m_all = entries;
    m_shown.setNames(std::move(indexed));
    setFieldText({});
}

QCoro::Task<> NameTab::load()
{
    // The new ticket makes earlier loads stale. m_needsNames is cleared before the first wait, so
    // a refresh() in the meantime starts no second load on its account.
    const auto ticket = m_nameLoads.start();
    const auto indicator = m_loading.hold();
    m_needsNames = false;

    // They say how a name is composed.
    co_await m_options.loaded();
    const auto names = co_await (manager().*m_catalogue.readNames)(selector());
    if (ticket.isStale() || !page().isOnStack())
        co_return;
    // All customers can be a hundred thousand: indexing them here would freeze the window.
    auto index = co_await inBackground(
        [entries = names.value, failed = names.failure.has_value()] { return indexed(entries, failed); });
    // Asked again because a newer load may have started, or the page may have gone, during the
    // indexing.
    if (ticket.isStale() || !page().isOnStack())
        co_return;

    // An empty answer counts as missing too, so the next refresh() reads again.
    m_needsNames = names.failure || names.value.isEmpty();
    m_showsFailure = names.failure.has_value();
    // A failed read leaves the prospects of the last good one in the session.
    if (isCustomers() && !names.failure)
        session().prospectIds = prospectsAmong(names.value);
    show(names.value, std::move(index));
}

/// The user may be back before a prospect is created or deleted.
QCoro::Task<> NameTab::reloadAfterSaves()
{
    co_await savesFinished();
    // The flag is taken only while the page is in front. Otherwise it stays set for a later
    // refresh().
    if (page().isInFront() && takeReloadFlag())
        reload();
}

QCoro::Task<> NameTab::chooseList()
{
    if (const auto index = co_await dialogs().pick(m_listTitles))
        co_await openList(m_catalogue.rankedLists[*index]);
}

QCoro::Task<> NameTab::openList(RankedList list)
{
    // Lists have their own tickets: a second choice overtakes the first without making a load of
    // names stale.
    const auto ticket = m_listLoads.start();
    const auto indicator = m_loading.hold();
    const auto rows = co_await (manager().*m_catalogue.readList)(list.code);
    if (!ticket.isStale() && page().isInFront())
        navigation().push(std::make_shared<RankedListPage>(pageContext(), m_catalogue.side, list, rows.value));
}

QCoro::Task<> NameTab::openItem(CustList item)
{
    // A second tap while an item is still opening is dropped.
    const auto hold = m_opening.tryHold();
    if (!hold)
        co_return;
    co_await m_catalogue.open(routes(), item);
    // The field is emptied only if another page now covers this one. The stored search is
    // untouched, so refresh() can bring it back.
    if (!page().isInFront())
        setFieldText({});
}

} // namespace zavo
