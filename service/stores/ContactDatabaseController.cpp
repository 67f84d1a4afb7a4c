/*
 * Keeps the links between contacts and customers as rows of one SQLite table. The methods wrap
 * their table work in a lambda and hand it to the StoreWorker, which opens the database when
 * needed, runs the lambda on its own thread and then resumes the caller with the result. Changes
 * go through write() and so run in a transaction.
 */
#include "service/stores/ContactDatabaseController.h"

#include "service/stores/StoreWorker.h"

namespace zavo {

namespace {

using Contacts = RecordTable<CustomerContact>;

// RecordTable writes and reads the values in this order. It creates the table only when missing,
// so a column added here would not appear in a file that already exists.
const Schema<CustomerContact> schema{
    "CustomerContacts1.db3",
    "CustomerContacts",
    {
        {"CustomerID", &CustomerContact::CustomerID, "varchar(8)"},
        {"CType", &CustomerContact::CType},
        {"UniqueContactID", &CustomerContact::UniqueContactID},
        {"Name", &CustomerContact::Name},
        {"Email1", &CustomerContact::Email1},
        {"Email2", &CustomerContact::Email2},
        {"Phone1", &CustomerContact::Phone1},
        {"Phone2", &CustomerContact::Phone2},
        {"Address1", &CustomerContact::Address1},
        {"Address2", &CustomerContact::Address2},
        {"Suburb", &CustomerContact::Suburb},
        {"City", &CustomerContact::City},
        {"Country", &CustomerContact::Country},
        {"Postcode", &CustomerContact::Postcode},
        {"JobTitle", &CustomerContact::JobTitle},
    },
};

} // namespace

ContactDatabaseController::ContactDatabaseController(StoreWorker &worker)
    : m_worker(worker)
{
}

QCoro::Task<QList<CustomerContact>> ContactDatabaseController::GetCustomerContactList(QString customerId)
{
    // The lambda runs later on another thread, so it holds its own copy of the id.
    return m_worker.read(schema,
                         [customerId](const Contacts &table) { return table.select("CustomerID = ?", {customerId}); });
}

QCoro::Task<int> ContactDatabaseController::SaveContact(CustomerContact contact)
{
    return m_worker.write(schema, [contact](const Contacts &table) {
        // A pair that is already linked has its row overwritten under the same _id, so it keeps
        // its place in the list.
        return table.save(contact, "CustomerID = ? and UniqueContactID = ?",
                          {contact.CustomerID, contact.UniqueContactID});
    });
}

QCoro::Task<int> ContactDatabaseController::DeleteContact(CustomerContact contact)
{
    // An Id that no row has gives 0.
    return m_worker.write(schema, [id = contact.Id](const Contacts &table) { return table.remove("_id = ?", {id}); });
}

QCoro::Task<int> ContactDatabaseController::SaveUserOptions(CustomerContact contact)
{
    return m_worker.read(schema, [contact](const Contacts &table) {
        table.database().execute("select * from UserOPTIONS where CustomerID = ? and Name = ?",
                                 {contact.CustomerID, contact.Name});
        return 0;
    });
}

} // namespace zavo
