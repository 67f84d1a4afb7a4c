#pragma once

#include "app/Views/main/Catalogue.h"
#include "app/models/NameSearchModel.h"
#include "app/shell/Busy.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"

namespace zavo {

class DisplayOptions;

/// The customers tab or the products tab: all names, by letter or by search, and the way to the ranked lists.
class NameTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NameTabModel)
    QML_UNCREATABLE("Belongs to the main page")
    Q_PROPERTY(bool isCustomers READ isCustomers CONSTANT)
    Q_PROPERTY(bool hasArrows READ hasArrows CONSTANT)
    Q_PROPERTY(zavo::NameSearchModel *names READ names CONSTANT)
    Q_PROPERTY(QString fieldText MEMBER m_fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(zavo::Busy *loading READ loading CONSTANT)
    Q_PROPERTY(zavo::Busy *opening READ opening CONSTANT)

public:
    NameTab(PagePart &owner, Side side, DisplayOptions &options);

    NameSearchModel *names() { return &m_shown; }
    /// Drives the indicator.
    Busy *loading() { return &m_loading; }
    /// The shown text of a loaded code, or the empty text.
    QString nameOf(const QString &code) const;

    /// Reads all names, and shows them with an empty search field.
    void reload() { run(load()); }
    /// Reloads when the names are missing or flagged, and applies the stored search again.
    void refresh();
    bool hasStoredSearch() const;
    /// All names, under an empty field. The stored search stays for the next refresh.
    void showAll();

    Q_INVOKABLE void HandlerOfCharButton(const QString &letter);
    Q_INVOKABLE void HandlerOfTextChanged(const QString &text);
    Q_INVOKABLE void HandlerOfSearchButton(const QString &text);
    Q_INVOKABLE void HandlerOfSelectedItem(int row);

    void GoToFavorites() { goToList(m_catalogue.favourites); }
    void GoToNewProspect();
    void goToList(const RankedList &list) { run(openList(list)); }

signals:
    void fieldTextChanged();
    void letterChosen(const QString &letter);

private:
    bool isCustomers() const { return m_catalogue.side == Side::Customer; }
    bool hasArrows() const;
    Busy *opening() { return &m_opening; }

    bool takeReloadFlag();
    QString &storedSearch() const;
    void setFieldText(const QString &text);
    void showMatching(const QString &query);
    QString selector() const;
    /// After a failure the last entry says what failed.
    static IndexedNames indexed(const QList<NameEntry> &entries, bool failed);
    void show(const QList<NameEntry> &entries, IndexedNames indexed);

    QCoro::Task<> load();
    QCoro::Task<> reloadAfterSaves();
    QCoro::Task<> chooseList();
    QCoro::Task<> openList(RankedList list);
    QCoro::Task<> openItem(CustList item);

    const Catalogue &m_catalogue;
    DisplayOptions &m_options;
    QStringList m_listTitles;
    ToolbarItem m_favouritesItem;
    ToolbarItem m_prospectItem;
    ToolbarItem m_listsItem;

    QList<NameEntry> m_all;
    bool m_needsNames = true;    ///< None are loaded or on their way.
    bool m_showsFailure = false; ///< The one row stands for a failed read, and is no name.
    NameSearchModel m_shown;
    QString m_fieldText;
    Busy m_loading;
    Busy m_opening;
    Newest m_nameLoads;
    Newest m_listLoads;
};

} // namespace zavo
