/*
 * Keeps a customer's profile as a stack of layers: what loads brought at the bottom, and each
 * later choice on top. shown() adds them up from the bottom, and both the displayed values and the
 * offered choices come from that sum. A choice is displayed at once and posted afterwards, and its
 * layer is removed if the post fails. Loads and changes overlap, so a load waits for running saves
 * and gives way to any newer load or change.
 */
#include "app/Views/analysis/ProfileTab.h"

#include "app/Views/analysis/ProfileFields.h"
#include "app/models/RowText.h"
#include "app/shell/Dialogs.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

#include <QScopedValueRollback>

namespace zavo {

using ProfileFieldType::IndustryClass;
using ProfileFieldType::IndustrySubClass;

namespace {

const QString noValue = QStringLiteral("Select");

/// Classes count from 1.
QString subclassTagOf(qint64 industryClass)
{
    // Class 1 gives "CB501" and class 12 gives "CB512".
    return "CB" + QString::number(industryClass + 500);
}

} // namespace

QString ProfileTab::Layer::text(int field) const
{
    // Only a field that no layer mentions reads "Select". A text stored as empty stays empty.
    return texts.value(field, noValue);
}

void ProfileTab::Layer::add(const Layer &above)
{
    // Inserting a map replaces the values of keys that exist already, so the upper layer wins. Its
    // tag wins only if it has one, as most choices leave the class alone.
    texts.insert(above.texts);
    if (!above.subclassTag.isEmpty())
        subclassTag = above.subclassTag;
}

ProfileTab::ProfileTab(PagePart &owner, const Subject &customer)
    : TabItemPage(owner, {"ShowProfile", "ShowProfileTab", "Views/analysis/ProfileTab", Lang::Profile(), "profile",
                          "profile_filled"})
    , m_customerId(customer.id)
{
}

QVariantList ProfileTab::rows(bool business)
{
    QVariantList rows;
    for (const auto &[type, name, labelName, caption] : profileFields) {
        if (isBusinessField(type) == business)
            rows.append(QVariantMap{{"field", type}, {"name", name}, {"labelName", labelName}, {"caption", caption}});
    }
    return rows;
}

ProfileTab::Layer ProfileTab::layerOf(const QList<ProfileList> &entries)
{
    Layer layer;
    for (const ProfileList &entry : entries) {
        // A customer's subclass comes under a type of its class's own, beyond those of the fields.
        const int type = entry.ProfileListType;
        if (type != IndustrySubClass)
            layer.texts[type > ProfileFieldType::Location ? IndustrySubClass : type] = entry.ProfileListItem.trimmed();
        // The sort order of the class entry serves as the class number, which
        // ListSelectionChanged() takes from the position in the list instead.
        if (type == IndustryClass)
            layer.subclassTag = subclassTagOf(entry.ProfileSortOrder);
    }
    return layer;
}

QVariantMap ProfileTab::values() const
{
    const Layer current = shown();
    QVariantMap values;
    for (const ProfileField &field : profileFields)
        values.insert(field.name, rowText(current.text(field.type)));
    return values;
}

ProfileTab::Layer ProfileTab::shown() const
{
    Layer sum;
    for (const Layer &layer : m_layers)
        sum.add(layer);
    return sum;
}

void ProfileTab::showView(bool business)
{
    m_showsBusiness = business;
    emit viewChanged();
}

QCoro::Task<> ProfileTab::load()
{
    const auto ticket = m_loads.start();
    // Compared after each wait, so that a reply asked for by one user is not kept or shown for the
    // next.
    const int user = session().userEpoch;
    // The choices are fetched once per session and shared by later tabs; this one list stands for
    // all of them.
    if (session().ISex.isEmpty()) {
        const auto choices = co_await manager().GetAllProfileList();
        if (user == session().userEpoch)
            keepChoices(choices);
    }

    // A change that is still under way would be missing from the reply.
    co_await savesFinished();
    if (ticket.isStale() || user != session().userEpoch)
        co_return;
    const auto CustProfile = (co_await readProfile()).value;
    if (ticket.isStale() || user != session().userEpoch)
        co_return;

    // The session's copy belongs to its current customer, who may have changed during the wait.
    if (session().CurrentCustID == m_customerId)
        session().ThisCustClass = CustProfile;
    // An empty profile opens in the business view.
    showView(CustProfile.isEmpty() || CustProfile.first().ProfileBusInd == 1);
    // What was shown so far is flattened into one layer beneath the reply, so a field that the
    // reply lacks keeps its text.
    m_layers = {shown(), layerOf(CustProfile)};
    emit valuesChanged();
}

void ProfileTab::keepChoices(Outcome<QList<ProfileList>> AllProfiles)
{
    if (AllProfiles.failure) {
        // The last entry only tells of the failure.
        if (AllProfiles.value.size() <= 1)
            return;
        // Entries that came before the failure are still used.
        AllProfiles.value.removeLast();
    }
    // Two tabs may have asked at the same time. Clearing first keeps the second reply from
    // doubling the choices.
    for (const ProfileField &field : profileFields)
        session().profileChoices(field.type).clear();
    for (ProfileList &entry : AllProfiles.value) {
        entry.ProfileBusInd = isBusinessField(entry.ProfileListType) ? 1 : 0;
        session().profileChoices(entry.ProfileListType).append(entry);
    }
}

QList<ProfileList> ProfileTab::choicesOf(int field) const
{
    // Nothing is offered before the first load has finished, as there is no current value to
    // compare a choice with.
    if (m_layers.empty())
        return {};
    QList<ProfileList> choices = session().profileChoices(field);
    if (field == IndustrySubClass) {
        // Subclasses of all classes share one list, and the tag picks those of the current class.
        // Without a tag none are offered.
        const QString tag = shown().subclassTag;
        choices.removeIf(
            [&tag](const ProfileList &entry) { return tag.isEmpty() || entry.ProfileListTypeDesc != tag; });
    }
    return choices;
}

QCoro::Task<> ProfileTab::offerChoices(int field)
{
    const QList<ProfileList> choices = choicesOf(field);
    QStringList texts;
    for (const ProfileList &choice : choices)
        texts.append(choice.ToString());
    // The position refers to the copy taken above, so it stays right even if the session's lists
    // change while the dialog is open.
    if (const auto position = co_await dialogs().pick(texts))
        ListSelectionChanged(field, choices[*position], *position);
}

void ProfileTab::ListSelectionChanged(int field, const ProfileList &entry, int position)
{
    const Layer current = shown();
    Layer change;
    // Positions count from 0 and classes from 1: the first class in the list gives "CB501".
    if (const QString tag = subclassTagOf(position + 1); field == IndustryClass && tag != current.subclassTag)
        change.subclassTag = tag;
    // Picking the current text again sends nothing, though a new tag is still kept. "Select" is
    // the exception, because it also stands for a field without a known value.
    if (current.text(field) == entry.ProfileListItem && entry.ProfileListItem != noValue)
        return m_layers.push_back(change);

    change.texts[field] = entry.ProfileListItem;
    // The old subclass belongs to the old class, so it is no longer shown.
    if (field == IndustryClass)
        change.texts[IndustrySubClass] = noValue;
    runSave(UpdateProfileChange(entry, change));
}

QCoro::Task<> ProfileTab::UpdateProfileChange(ProfileList entry, Layer change)
{
    // A load that began earlier would bring the old value back.
    m_loads.start();
    // The iterator must last until the reply. Other insertions and removals leave it valid in a
    // std::list, and no load replaces the list meanwhile: one begun earlier is stale by now, and a
    // later one waits for the saves.
    const auto layer = m_layers.insert(m_layers.end(), change);
    emit valuesChanged();

    // Changes are posted one after another, so the service gets them in the order they were made.
    const auto turn = co_await m_changes;
    const auto result = co_await post(entry);
    if (!result.failure)
        co_return;
    m_layers.erase(layer);
    emit valuesChanged();
    co_await dialogs().reportFailure(*result.failure);
}

// Both requests name the session's current customer, who may be another page's by now.
QCoro::Task<Outcome<QList<ProfileList>>> ProfileTab::readProfile()
{
    // Not a coroutine on purpose: the swapped id is put back as soon as the task is returned, not
    // when the reply arrives, so other pages never run with it.
    const QScopedValueRollback current(session().CurrentCustID, m_customerId);
    return manager().GetCustProfileList();
}

QCoro::Task<Outcome<QString>> ProfileTab::post(const ProfileList &entry)
{
    const QScopedValueRollback current(session().CurrentCustID, m_customerId);
    return manager().UpdateCustProfile(entry);
}

} // namespace zavo
