/*
 * Gives pages and their pieces access to the shared services and passes their handlers to
 * Handlers. A piece takes over its owner's context and page, so its handlers keep the whole page
 * alive.
 */
#include "app/shell/PagePart.h"

#include "app/shell/Handlers.h"
#include "app/shell/Page.h"
#include "service/Resources/Lang.h"
#include "service/rest/ZavoItemManager.h"

#include <QQmlEngine>

namespace zavo {

PagePart::PagePart(PagePart &owner)
    : PagePart(owner.m_context, owner.m_page)
{
}

PagePart::PagePart(const PageContext &context, Page &page)
    : m_context(context)
    , m_page(page)
{
    // Otherwise QML could claim a parentless object that an invokable method returns, and delete
    // it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Session &PagePart::session() const
{
    return manager().session();
}

void PagePart::run(QCoro::Task<> handler)
{
    // shared_from_this() throws unless a shared_ptr already owns the page.
    m_context.handlers.watch(std::move(handler), m_page.shared_from_this(), Handlers::Kind::Plain);
}

void PagePart::runSave(QCoro::Task<> handler)
{
    m_context.handlers.watch(std::move(handler), m_page.shared_from_this(), Handlers::Kind::Save);
}

QCoro::Task<> PagePart::savesFinished() const
{
    return m_context.handlers.savesFinished();
}

bool PagePart::isWindowClosing() const
{
    return m_context.handlers.isClosing();
}

void PagePart::useSessionLanguage() const
{
    Lang::setUiCulture(session().CurrentLang);
}

} // namespace zavo
