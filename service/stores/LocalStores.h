#pragma once

#include "service/stores/ContactDatabaseController.h"
#include "service/stores/OptionDatabaseController.h"
#include "service/stores/UserDatabaseController.h"

#include <QString>

#include <memory>

namespace zavo {

/// The three databases in the application's data folder, each opened by its first operation.
///
/// Operations run off the UI thread in call order, awaited or not, and resume their waiter on the UI thread.
/// A database error ends the operation with an Error that names the file; the next operation opens it anew.
class LocalStores
{
public:
    LocalStores(QString folder, ICredentialStore &credentials);
    /// Finishes the queued operations and resumes their waiters, so what those use must still exist.
    ~LocalStores();

    OptionDatabaseController &options() { return m_options; }
    ContactDatabaseController &contacts() { return m_contacts; }
    UserDatabaseController &logins() { return m_logins; }

private:
    std::unique_ptr<StoreWorker> m_worker;
    OptionDatabaseController m_options;
    ContactDatabaseController m_contacts;
    UserDatabaseController m_logins;
};

} // namespace zavo
