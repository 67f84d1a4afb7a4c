#pragma once

#include "app/Views/analysis/Subject.h"
#include "app/platform/Platform.h"
#include "app/shell/Routes.h"
#include "app/shell/Shell.h"
#include "service/rest/ZavoItemManager.h"
#include "service/stores/LocalStores.h"
#include "service/transport/HttpClient.h"

#include <chrono>

namespace zavo {

/// The application: it owns what the pages share, picks the first page, and alone knows every page.
class App : public Routes
{
public:
    /// The platform must outlive it.
    explicit App(const Platform &platform, std::chrono::milliseconds requestTimeout = defaultTimeout);
    ~App() override;

    void OnSleep();
    void OnResume();

    void showInitialCarouselPage();
    void showLoginPage(bool isTrySilentLogin);

    void showTabPage() override;
    void replaceWithLogin(Page *page) override;
    void openChangeName() override;
    void openChangePassword() override;
    void openAddUser() override;
    QCoro::Task<> openCustomer(QString id, QString name, std::optional<bool> isProspect = {}) override;
    QCoro::Task<> openProduct(QString id, QString name) override;
    void openCustomerAtOnce(const QString &id, const QString &name, bool isProspect) override;
    void openNotification(std::shared_ptr<NTF> notification) override;
    void openNote(const NoteEditing &editing) override;
    void openReminder(const std::optional<Reminder> &reminder) override;
    void openContact(const QString &customerId, const std::optional<LocalContact> &contact) override;

    Shell &shell() { return m_shell; }
    const PageContext &context() const { return m_context; }

    ZavoItemManager ZAVOManager;

private:
    void showFirstPage();
    void setRoot(std::shared_ptr<Page> page);
    QCoro::Task<> openAnalysis(Subject subject);

    template<typename PageType, typename... Arguments>
    void push(Arguments &&...arguments)
    {
        m_shell.navigation().push(std::make_shared<PageType>(m_context, std::forward<Arguments>(arguments)...));
    }

    LocalStores m_stores;
    Shell m_shell;
    PageContext m_context;
};

} // namespace zavo
