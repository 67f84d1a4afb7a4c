#include "service/stores/LocalStores.h"

#include "service/stores/StoreWorker.h"

namespace zavo {

LocalStores::LocalStores(QString folder, ICredentialStore &credentials)
    : m_worker(std::make_unique<StoreWorker>(std::move(folder)))
    , m_options(*m_worker)
    , m_contacts(*m_worker)
    , m_logins(*m_worker, credentials)
{
}

LocalStores::~LocalStores()
{
    // Here the stores still exist for a waiter that goes on to use them.
    m_worker->finish();
}

} // namespace zavo
