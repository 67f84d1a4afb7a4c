#pragma once

#include "app/shell/PagePart.h"
#include "app/shell/ToolbarItem.h"

#include <QUrl>

#include <memory>

namespace zavo {

/// The state and the decisions of one page. Its markup gets it as the property "page".
class Page : public zavo::PagePart, public std::enable_shared_from_this<Page>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PageModel)
    QML_UNCREATABLE("Opened from C++")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasNavigationBar READ hasNavigationBar CONSTANT)
    Q_PROPERTY(QObjectList toolbarItems READ toolbarItems NOTIFY toolbarItemsChanged)

public:
    QUrl markup() const { return m_markup; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool hasNavigationBar() const { return m_hasNavigationBar; }
    bool hasBackButton() const { return m_hasBackButton; }
    QObjectList toolbarItems() const { return m_toolbarItems; }

    /// A handler that has waited asks this before it opens something: the user may have moved on.
    bool isInFront() const;
    /// False once the page is closed. What it was waiting for may belong to a user who has gone.
    bool isOnStack() const;

    /// Once, as the page joins the stack. The first place where handlers can run.
    virtual void OnCreated() {}
    virtual void OnAppearing() {}
    /// Whenever the page leaves the screen: covered, closed, its stack replaced, or the window closing.
    virtual void OnDisappearing() {}
    /// Once, as the page is taken off the stack, also from under another page.
    virtual void OnRemoved() {}
    /// Asked before the user goes back from the page or closes the window. False keeps it open.
    virtual QCoro::Task<bool> mayLeave();
    /// For a page that answers the closing of the window differently.
    virtual QCoro::Task<bool> mayQuit() { return mayLeave(); }
    /// When the window stays open after its close has begun: what the page gave up so that it might close is its own
    /// again.
    virtual void OnStayingOpen() {}
    /// Back, where there is nothing to go back to.
    virtual void OnBackButtonPressed() {}

signals:
    void titleChanged();
    void toolbarItemsChanged();

protected:
    /// The markup is named by its place in the module, such as "Views/account/LoginPage".
    Page(const PageContext &context, const QString &markup);

    void hideNavigationBar() { m_hasNavigationBar = false; }
    void hideBackButton() { m_hasBackButton = false; }
    void setToolbarItems(const QList<ToolbarItem *> &items);

private:
    QUrl m_markup;
    QString m_title;
    bool m_hasNavigationBar = true;
    bool m_hasBackButton = true;
    QObjectList m_toolbarItems;
};

} // namespace zavo
