#pragma once

#include "app/platform/IContactsManager.h"
#include "desktop/addressbook/VCardAddressBook.h"

#include <QObject>
#include <QThreadPool>

#include <coroutine>
#include <functional>
#include <future>
#include <type_traits>

namespace zavo {

/// The address book on a thread of its own: reading thousands of cards takes seconds. The work is done in call order,
/// and each waiter resumes on the thread that called, through that thread's event loop. Going waits for the work
/// under way, whose waiters still resume: nothing that the worker owns carries their resumption.
///
/// So call it only from a thread whose event loop runs, or will: from one without, the waiter never resumes, and the
/// object that was to carry its resumption is never freed.
class AddressBookWorker : public IContactsManager
{
public:
    explicit AddressBookWorker(QString folder);
    ~AddressBookWorker() override;

    QCoro::Task<QList<LocalContact>> GetAllContacts() override;
    QCoro::Task<QList<LocalContact>> GetContactsWithIDs(QList<int> ids, QStringList uids) override;
    QCoro::Task<std::optional<LocalContact>> CreateContact(LocalContact contact) override;
    QCoro::Task<> UpdateContact(LocalContact contact) override;

private:
    struct Handoff : std::suspend_always
    {
        void await_suspend(std::coroutine_handle<> waiter) const;

        AddressBookWorker *worker;
        std::function<void()> job;
    };

    template<typename Work, typename Result = std::invoke_result_t<Work>>
    QCoro::Task<Result> run(Work work)
    {
        std::packaged_task<Result()> task(std::move(work));
        std::future<Result> result = task.get_future();
        co_await Handoff{.worker = this, .job = [&task] { task(); }};
        co_return result.get();
    }

    VCardAddressBook m_book; ///< The worker thread's alone.
    QThreadPool m_thread;
};

} // namespace zavo
