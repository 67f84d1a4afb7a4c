#pragma once

#include "app/shell/Busy.h"
#include "app/shell/Dialogs.h"
#include "app/shell/Handlers.h"
#include "app/shell/Navigation.h"
#include "app/shell/PopupPagesHelper.h"
#include "app/shell/ViewHost.h"

#include <QPointF>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace zavo {

/// The one window, with the pages and the popups in it.
class Shell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the application")
    Q_PROPERTY(zavo::Navigation *navigation READ navigationPointer CONSTANT)
    Q_PROPERTY(zavo::Busy *closing READ closing CONSTANT)
    Q_PROPERTY(bool hasPopup READ hasPopup NOTIFY popupChanged)
    Q_PROPERTY(bool keyboardInUse MEMBER m_keyboardInUse NOTIFY keyboardInUseChanged)

public:
    explicit Shell(const Platform &platform);
    ~Shell() override;

    Navigation &navigation() { return m_navigation; }
    PopupPagesHelper &popups() { return m_popups; }
    Dialogs &dialogs() { return m_dialogs; }
    Handlers &handlers() { return m_handlers; }
    /// Made by makeWindowFor(), or else when it is first needed.
    QQuickWindow &window();
    /// Makes the window, unless it is made, and has the first page's markup compiled meanwhile.
    void makeWindowFor(const Page &first);

    /// Takes the pages off and cancels all dialogs, now and later, so that the handlers can run out.
    void shutDown();

signals:
    void popupChanged();
    void keyboardInUseChanged();
    /// The user has closed the window, and everything is saved.
    void closed();
    /// The window has been closing for a while, waiting on the network. Failing the requests under way lets it go on:
    /// a save that fails keeps its text, and the page asks the user as after any failed save.
    void closingOverdue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Navigation *navigationPointer() { return &m_navigation; }
    Busy *closing() { return &m_closing; }
    bool hasPopup() const { return m_popups.current() != nullptr; }

    void buildWindow();
    void setKeyboardInUse(bool inUse);
    void showPages();
    void showPopup();
    QPointF pointOfInterest() const;
    QCoro::Task<> closeWindow();
    QCoro::Task<bool> mayClose();

    PopupPagesHelper m_popups;
    Dialogs m_dialogs;
    Handlers m_handlers;
    Navigation m_navigation;
    Busy m_closing;
    QTimer m_overdue;
    QPointF m_lastClick;
    bool m_keyboardInUse = false;

    QQmlEngine m_engine;
    QQmlComponent m_windowMarkup{&m_engine};
    QQmlComponent m_firstPageMarkup{&m_engine};
    std::unique_ptr<QQuickWindow> m_window;
    ViewHost *m_pageHost = nullptr;
    ViewHost *m_popupHost = nullptr;
};

} // namespace zavo
