/*
 * Carries each address book call to a single pool thread and brings the caller's coroutine back to
 * the thread it came from. The public methods only wrap the call on m_book as a job for run(),
 * which suspends the caller in Handoff::await_suspend() until the job is done.
 */
#include "desktop/addressbook/AddressBookWorker.h"

namespace zavo {

AddressBookWorker::AddressBookWorker(QString folder)
    : m_book(std::move(folder))
{
    // One thread means that no two jobs ever use m_book at once, so it needs no lock.
    m_thread.setMaxThreadCount(1);
}

AddressBookWorker::~AddressBookWorker()
{
    // Queued jobs reach m_book through this object, so all of them must finish before the members
    // go.
    m_thread.waitForDone();
}

QCoro::Task<QList<LocalContact>> AddressBookWorker::GetAllContacts()
{
    return run([this] { return m_book.GetAllContacts(); });
}

QCoro::Task<QList<LocalContact>> AddressBookWorker::GetContactsWithIDs(QList<int> ids, QStringList uids)
{
    // Captured by copy: this function returns while the job may still be waiting, and its
    // parameters end with it.
    return run([this, ids, uids] { return m_book.GetContactsWithIDs(ids, uids); });
}

QCoro::Task<std::optional<LocalContact>> AddressBookWorker::CreateContact(LocalContact contact)
{
    return run([this, contact] { return m_book.CreateContact(contact); });
}

QCoro::Task<> AddressBookWorker::UpdateContact(LocalContact contact)
{
    return run([this, contact] { m_book.UpdateContact(contact); });
}

void AddressBookWorker::Handoff::await_suspend(std::coroutine_handle<> waiter) const
{
    // Made here, so it lives on the calling thread; the worker may be gone by the time it is reached.
    auto *callerContext = new QObject;
    // The job is copied because the Handoff lives in the waiting coroutine, which may resume and
    // be gone while this lambda is still finishing on the worker.
    worker->m_thread.start([job = job, waiter, callerContext] {
        // An exception from the address book does not escape here: the packaged task keeps it, and
        // get() throws it again in the resumed coroutine.
        job();
        QMetaObject::invokeMethod(
            callerContext,
            [waiter, callerContext] {
                callerContext->deleteLater();
                waiter.resume();
            },
            Qt::QueuedConnection);
    });
}

} // namespace zavo
