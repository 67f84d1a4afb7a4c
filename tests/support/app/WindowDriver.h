#pragma once

#include "tests/support/Printers.h"

#include <QAccessibleInterface>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace zavo::test {

/// Uses the window as a person would. What needs a control waits for it, and throws when it never shows.
class WindowDriver
{
public:
    using Match = std::function<bool(const QQuickItem *)>;

    virtual ~WindowDriver() = default;
    virtual QQuickWindow &window() = 0;

    // Looking, without waiting. Only what is visible counts.

    /// In the order of the markup; the rows of a list from the top.
    QList<QQuickItem *> findAll(const Match &match, QQuickItem *within = nullptr);
    bool isShown(const QString &name);
    /// Whether a label or a field shows exactly this text.
    bool shows(const QString &text);
    /// Waits for a tooltip that shows exactly this text.
    bool showsHint(const QString &text);
    /// The texts of the labels inside a control.
    QStringList textsIn(const QString &name);
    /// The rows of a list that are made, by their accessible names.
    QStringList rows(const QString &list);
    /// What a screen reader finds below the window, parents before their children.
    QList<QAccessibleInterface *> readable();
    /// These two give null for what is not there. The second scrolls through the list.
    QQuickItem *findItem(const QString &name);
    QQuickItem *findRow(const QString &list, const QString &text);

    // Waiting for a control.

    /// By objectName.
    QQuickItem *item(const QString &name);
    /// The label or control with this text, also inside another one.
    QQuickItem *itemWithText(const QString &text, const QString &within = {});
    /// Scrolls through a list to the row with this accessible name.
    QQuickItem *row(const QString &list, const QString &text);
    QString text(const QString &name) { return item(name)->property("text").toString(); }

    // Acting. A control is scrolled into view first.

    void click(QQuickItem *target, Qt::MouseButton button = Qt::LeftButton);
    void click(const QString &name) { click(item(name)); }
    void clickText(const QString &text) { click(itemWithText(text)); }
    void rightClick(QQuickItem *target) { click(target, Qt::RightButton); }
    void doubleClick(QQuickItem *target);
    void drag(QQuickItem *target, QPoint distance);
    /// Clicks into a field and types over what it holds.
    void fill(const QString &name, const QString &text);
    /// Into whatever has the focus.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Lays out and draws what has changed.
    void render();
    /// Saves NAME.png in the folder that ZAVO_SCREENSHOTS names, if it names one.
    void screenshot(const QString &name);

private:
    QQuickItem *waitFor(const QString &what, const std::function<QQuickItem *()> &find);
    QPoint reach(QQuickItem *target);
};

} // namespace zavo::test
