#pragma once

#include "app/Views/analysis/Subject.h"
#include "app/shell/Newest.h"
#include "app/shell/TabItemPage.h"
#include "app/shell/Turns.h"
#include "service/records/Profile.h"
#include "service/transport/Failure.h"

#include <QMap>
#include <QVariant>

#include <list>

namespace zavo {

/// Shows and changes how a customer is classified.
class ProfileTab : public zavo::TabItemPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileTabModel)
    QML_UNCREATABLE("Belongs to a page")
    Q_PROPERTY(QVariantList businessRows READ businessRows CONSTANT)
    Q_PROPERTY(QVariantList individualRows READ individualRows CONSTANT)
    /// The text of each row, by the row's name.
    Q_PROPERTY(QVariantMap values READ values NOTIFY valuesChanged)
    Q_PROPERTY(bool showsBusiness MEMBER m_showsBusiness NOTIFY viewChanged)

public:
    ProfileTab(PagePart &owner, const Subject &customer);

    void UpdateProfile() { run(load()); }

    Q_INVOKABLE void Label_OnTapped(int field) { run(offerChoices(field)); }
    Q_INVOKABLE void onBusinessSegmentClicked() { showView(true); }
    Q_INVOKABLE void onIndividualSegmentClicked() { showView(false); }

signals:
    void valuesChanged();
    void viewChanged();

private:
    /// What a load or one choice has set.
    struct Layer
    {
        QMap<int, QString> texts;
        QString subclassTag; ///< Marks the subclasses of the industry class.

        QString text(int field) const;
        void add(const Layer &above);
    };

    static QVariantList rows(bool business);
    static QVariantList businessRows() { return rows(true); }
    static QVariantList individualRows() { return rows(false); }
    static Layer layerOf(const QList<ProfileList> &entries);
    QVariantMap values() const;
    Layer shown() const;
    void showView(bool business);

    QCoro::Task<> load();
    void keepChoices(Outcome<QList<ProfileList>> AllProfiles);
    QList<ProfileList> choicesOf(int field) const;
    QCoro::Task<> offerChoices(int field);
    void ListSelectionChanged(int field, const ProfileList &entry, int position);
    QCoro::Task<> UpdateProfileChange(ProfileList entry, Layer change);
    QCoro::Task<Outcome<QList<ProfileList>>> readProfile();
    QCoro::Task<Outcome<QString>> post(const ProfileList &entry);

    QString m_customerId;
    /// The last load, then the choices made since. Taking out one that failed uncovers what is stored.
    std::list<Layer> m_layers;
    bool m_showsBusiness = true;
    Newest m_loads;
    Turns m_changes;
};

} // namespace zavo
