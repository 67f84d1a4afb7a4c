#pragma once

#include "service/records/CustomerContact.h"

#include <QCoroTask>
#include <QList>
#include <QString>

namespace zavo {

class StoreWorker;

/// The links between the device's contacts and the company's customers.
class ContactDatabaseController
{
public:
    explicit ContactDatabaseController(StoreWorker &worker);

    /// In the order they were linked.
    QCoro::Task<QList<CustomerContact>> GetCustomerContactList(QString customerId);
    /// Keeps one link for a CustomerID and a UniqueContactID; the contact's Id plays no part. Gives 1.
    QCoro::Task<int> SaveContact(CustomerContact contact);
    /// Removes the link with this Id, never the device's contact. Gives the number of rows deleted.
    QCoro::Task<int> DeleteContact(CustomerContact contact);
    /// Writes nothing and ends with an Error: this database has no table of options.
    QCoro::Task<int> SaveUserOptions(CustomerContact contact);

private:
    StoreWorker &m_worker;
};

} // namespace zavo
