#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zavo {

class Dialogs;
class Handlers;
class LocalStores;
class Navigation;
class Page;
class Routes;
class ZavoItemManager;
struct Platform;
struct Session;

/// What every page is handed.
struct PageContext
{
    ZavoItemManager &manager;
    LocalStores &stores;
    const Platform &platform;
    Navigation &navigation;
    Dialogs &dialogs;
    Handlers &handlers;
    Routes &routes;
};

/// A page, or a piece of one such as a tab: it reaches the application and runs handlers.
class PagePart : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A piece that lives no longer than the page which its owner belongs to.
    explicit PagePart(PagePart &owner);

    Page &page() const { return m_page; }

protected:
    PagePart(const PageContext &context, Page &page);

    const PageContext &pageContext() const { return m_context; }
    ZavoItemManager &manager() const { return m_context.manager; }
    Session &session() const;
    LocalStores &stores() const { return m_context.stores; }
    const Platform &platform() const { return m_context.platform; }
    Navigation &navigation() const { return m_context.navigation; }
    Dialogs &dialogs() const { return m_context.dialogs; }
    Routes &routes() const { return m_context.routes; }

    /// Lets a handler run on by itself. The page lives until it ends, and an error that escapes it is shown.
    /// Not for constructors: see Page::OnCreated().
    void run(QCoro::Task<> handler);
    /// The same for a handler that changes something: the program does not exit before it ends.
    void runSave(QCoro::Task<> handler);
    /// Ends as soon as no page has a save under way. A save must not await this.
    QCoro::Task<> savesFinished() const;
    /// While the window waits for the saves under way before it closes.
    bool isWindowClosing() const;

    /// Makes the texts that are read from now on follow the session's language.
    void useSessionLanguage() const;

private:
    const PageContext &m_context;
    Page &m_page;
};

} // namespace zavo
