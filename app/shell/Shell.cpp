#include "app/shell/Shell.h"

#include "app/shell/AccessibleItem.h"
#include "service/transport/Failure.h"

#include <QQmlComponent>

namespace zavo {
namespace {

QUrl windowUrl()
{
    return markupUrl("shell/MainWindow");
}

} // namespace

Shell::Shell(const Platform &platform)
    : m_dialogs(m_popups, platform)
    , m_handlers(m_dialogs)
    , m_navigation(m_handlers)
{
    completeAccessibleItems();
    m_engine.addImportPath("qrc:/");
    // The loader thread compiles the window while this one goes on to the first page.
    m_windowMarkup.loadUrl(windowUrl(), QQmlComponent::Asynchronous);
    connect(&m_navigation, &Navigation::pagesChanged, this, &Shell::showPages);
    connect(&m_popups, &PopupPagesHelper::currentChanged, this, &Shell::showPopup);

    // Long enough for a save on a slow line, short enough that the user does not take the window for hung.
    constexpr std::chrono::seconds closingGrace{3};
    m_overdue.setInterval(closingGrace);
    connect(&m_closing, &Busy::activeChanged, this,
            [this] { m_closing.isActive() ? m_overdue.start() : m_overdue.stop(); });
    // Not while the user is being asked, and the full grace for whatever the answer starts.
    connect(&m_overdue, &QTimer::timeout, this, [this] {
        if (!hasPopup())
            emit closingOverdue();
    });
    connect(this, &Shell::popupChanged, this, [this] {
        if (m_closing.isActive() && !hasPopup())
            m_overdue.start();
    });
}

Shell::~Shell()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

QQuickWindow &Shell::window()
{
    if (!m_window)
        buildWindow();
    return *m_window;
}

void Shell::makeWindowFor(const Page &first)
{
    if (m_window)
        return;
    // The loader thread compiles it while this one makes the window.
    m_firstPageMarkup.loadUrl(first.markup(), QQmlComponent::Asynchronous);
    buildWindow();
}

void Shell::buildWindow()
{
    // It takes what the loader thread has compiled so far, and waits for the rest.
    QQmlComponent component(&m_engine, windowUrl());
    m_window.reset(
        qobject_cast<QQuickWindow *>(component.createWithInitialProperties({{"shell", QVariant::fromValue(this)}})));
    if (!m_window)
        throw Error("The window could not be built: " + component.errorString());

    m_pageHost = m_window->findChild<ViewHost *>("pageHost");
    m_popupHost = m_window->findChild<ViewHost *>("popupHost");
    m_window->installEventFilter(this);
}

void Shell::shutDown()
{
    m_dialogs.shutDown();
    m_navigation.shutDown();
}

bool Shell::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_lastClick = static_cast<QMouseEvent *>(event)->position();
        setKeyboardInUse(false);
        break;
    case QEvent::KeyPress:
        setKeyboardInUse(true);
        break;
    case QEvent::Close:
        event->ignore();
        // Not from inside the event: the window would be hidden while Qt is still closing it.
        QMetaObject::invokeMethod(
            this, [this] { m_handlers.watch(closeWindow(), nullptr, Handlers::Kind::Plain); }, Qt::QueuedConnection);
        return true;
    default:
        break;
    }
    return false;
}

void Shell::setKeyboardInUse(bool inUse)
{
    if (std::exchange(m_keyboardInUse, inUse) != inUse)
        emit keyboardInUseChanged();
}

void Shell::showPages()
{
    std::vector<ViewHost::Subject> subjects;
    for (const auto &page : m_navigation.pages())
        subjects.push_back({page, page->markup()});
    window(); // Made already, unless the pages came before makeWindowFor().
    m_pageHost->show(subjects);
}

void Shell::showPopup()
{
    window();
    if (const auto popup = m_popups.current()) {
        popup->origin = pointOfInterest();
        m_popupHost->show({{popup, popup->markup()}});
    } else {
        m_popupHost->show({});
    }
    emit popupChanged();
}

QPointF Shell::pointOfInterest() const
{
    const QQuickItem *focus = m_window->activeFocusItem();
    return m_keyboardInUse && focus ? focus->mapToScene(focus->boundingRect().center()) : m_lastClick;
}

QCoro::Task<> Shell::closeWindow()
{
    const auto hold = m_closing.tryHold();
    if (!hold)
        co_return;
    m_popups.closeAll();

    if (!co_await mayClose()) {
        // An input is given up only if the window really closes.
        const Navigation::Pages pages = m_navigation.pages();
        for (const auto &page : pages)
            page->OnStayingOpen();
        co_return;
    }
    m_navigation.shutDown();
    co_await m_handlers.savesFinished();
    m_window->hide();
    emit closed();
}

QCoro::Task<bool> Shell::mayClose()
{
    // A save that ends in a notice has something to tell, and its page may hold the only copy of what was typed.
    // A question has had its answer: an editor asks whether to try again or to give up what was typed.
    if (m_handlers.isSaving()) {
        const int noticesBefore = m_dialogs.noticeCount();
        co_await m_handlers.savesFinishedBeforeClosing();
        if (m_dialogs.noticeCount() != noticesBefore)
            co_return false;
    }
    co_return co_await m_navigation.mayLeaveAll();
}

} // namespace zavo
