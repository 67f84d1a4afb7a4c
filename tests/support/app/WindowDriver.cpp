/*
 * Finds items by walking the visible tree of a Qt Quick window, and sends mouse and key events to
 * the window itself. Searches draw the window first, so that they see the current layout, and end
 * in collect(). waitFor() repeats a search until it finds something and otherwise throws with the
 * labels on screen. Mouse actions go through reach(), which turns an item into a point in the
 * window; keys go to whatever has the focus. Item pointers are not owned and can dangle once the
 * event loop has run.
 */
#include "tests/support/app/WindowDriver.h"

#include "app/controls/Scrolling.h"
#include "tests/support/Wait.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

namespace zavo::test {
namespace {

WindowDriver::Match named(const QString &name)
{
    return [name](const QQuickItem *item) { return item->objectName() == name; };
}

WindowDriver::Match withText(const QString &text)
{
    return [text](const QQuickItem *item) { return item->property("text") == text; };
}

bool isLabel(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

bool isRow(const QQuickItem *item)
{
    // The query takes a non-const object, hence the cast. An item without an accessible interface
    // is no row.
    const auto *accessible = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
    return accessible && accessible->role() == QAccessible::ListItem;
}

QString accessibleName(QQuickItem *item)
{
    // The item must have an accessible interface; callers pass only what isRow() has accepted.
    return QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name);
}

void collect(QQuickItem *item, const WindowDriver::Match &match, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    if (match(item))
        found.append(item);
    QList<QQuickItem *> children = item->childItems();
    // The parent test picks out the content item of a list or other flickable. Its children can
    // stand in the order in which they were made, so they are sorted by place: rows made at y =
    // 40, 0, 80 come out as 0, 40, 80. The sort is stable, so children at the same place keep
    // their order.
    if (item->parentItem() && item->parentItem()->inherits("QQuickFlickable")) {
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem *a, const QQuickItem *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
    }
    for (QQuickItem *child : children)
        collect(child, match, found);
}

} // namespace

QList<QQuickItem *> WindowDriver::findAll(const Match &match, QQuickItem *within)
{
    render();
    QList<QQuickItem *> found;
    collect(within ? within : window().contentItem(), match, found);
    return found;
}

QList<QAccessibleInterface *> WindowDriver::readable()
{
    render();
    QList<QAccessibleInterface *> found;
    QList<QAccessibleInterface *> parents{QAccessible::queryAccessibleInterface(&window())};
    // Taking from the front and appending at the back visits the tree level by level.
    while (!parents.isEmpty()) {
        QAccessibleInterface *parent = parents.takeFirst();
        for (int index = 0; index < parent->childCount(); ++index) {
            if (QAccessibleInterface *child = parent->child(index)) {
                found.append(child);
                parents.append(child);
            }
        }
    }
    return found;
}

bool WindowDriver::isShown(const QString &name)
{
    return !findAll(named(name)).isEmpty();
}

bool WindowDriver::shows(const QString &text)
{
    return !findAll(withText(text)).isEmpty();
}

bool WindowDriver::showsHint(const QString &text)
{
    const auto isHint = [&](const QQuickItem *item) {
        // Only text inside a popup counts, so a label elsewhere in the window with the same words
        // is not taken for the hint.
        for (const QQuickItem *above = item; above; above = above->parentItem()) {
            if (above->inherits("QQuickPopupItem"))
                return item->inherits("QQuickText") && item->property("text") == text;
        }
        return false;
    };
    return eventually([&] { return !findAll(isHint).isEmpty(); });
}

QStringList WindowDriver::textsIn(const QString &name)
{
    QStringList texts;
    for (const QQuickItem *label : findAll(isLabel, item(name)))
        texts.append(label->property("text").toString());
    return texts;
}

QStringList WindowDriver::rows(const QString &list)
{
    QStringList names;
    for (QQuickItem *row : findAll(isRow, item(list)))
        names.append(accessibleName(row));
    return names;
}

QQuickItem *WindowDriver::findItem(const QString &name)
{
    // value(0) gives null for an empty list, where first() would need at least one element.
    return findAll(named(name)).value(0);
}

QQuickItem *WindowDriver::findRow(const QString &list, const QString &text)
{
    constexpr int contain = 4; // ListView.Contain
    QQuickItem *view = findItem(list);
    // Pass -1 looks at the rows as they stand, so the list does not move when the row is already
    // made. With a count of 3, passes 0 to 2 then bring each index into view and look again,
    // because a list makes items only for the part near its view. The count is read anew on each
    // pass.
    for (int index = -1; view && index < view->property("count").toInt(); ++index) {
        if (index >= 0)
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
        QList<QQuickItem *> made;
        collect(view, isRow, made);
        for (QQuickItem *row : made) {
            if (accessibleName(row) == text)
                return row;
        }
    }
    return nullptr;
}

QQuickItem *WindowDriver::item(const QString &name)
{
    return waitFor(name, [&] { return findItem(name); });
}

QQuickItem *WindowDriver::itemWithText(const QString &text, const QString &within)
{
    // The outer item is looked up again on each try, and item() throws by itself if that one never
    // shows.
    return waitFor(text, [&] { return findAll(withText(text), within.isEmpty() ? nullptr : item(within)).value(0); });
}

QQuickItem *WindowDriver::row(const QString &list, const QString &text)
{
    return waitFor(text, [&] { return findRow(list, text); });
}

void WindowDriver::click(QQuickItem *target, Qt::MouseButton button)
{
    QTest::mouseClick(&window(), button, {}, reach(target));
}

void WindowDriver::doubleClick(QQuickItem *target)
{
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, reach(target));
}

void WindowDriver::drag(QQuickItem *target, QPoint distance)
{
    constexpr int steps = 10;
    const QPoint start = reach(target);
    QTest::mousePress(&window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the end exact, because a QPoint holds whole numbers:
        // for a distance of 14, dividing first would round 1.4 to 1 and end at 10.
        QTest::mouseMove(&window(), start + distance * step / steps);
        render();
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, start + distance);
}

void WindowDriver::fill(const QString &name, const QString &text)
{
    click(name);
    press(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text types nothing, so the selection has to be
    // deleted.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void WindowDriver::type(const QString &text)
{
    // Going by code points sends a character outside the basic plane as one key event and not as
    // two surrogate halves.
    for (const char32_t character : text.toUcs4()) {
        if (character == '\n')
            press(Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    }
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    render();
    QTest::keyClick(&window(), key, modifiers);
}

void WindowDriver::render()
{
    // Sending the event directly, not posting it, has the window handle it before this returns.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window(), &update);
}

void WindowDriver::screenshot(const QString &name)
{
    if (const QString folder = qEnvironmentVariable("ZAVO_SCREENSHOTS"); !folder.isEmpty())
        window().grabWindow().save(folder + '/' + name + ".png");
}

QQuickItem *WindowDriver::waitFor(const QString &what, const std::function<QQuickItem *()> &find)
{
    QQuickItem *found = nullptr;
    if (!eventually([&] { return (found = find()) != nullptr; })) {
        QStringList shown;
        // The labels are gathered only after the wait has failed, so the message tells what was on
        // screen at the end.
        for (const QQuickItem *label : findAll(isLabel))
            shown.append(label->property("text").toString());
        throw std::runtime_error(("\"" + what + "\" never showed. On screen: " + shown.join(" | ")).toStdString());
    }
    return found;
}

QPoint WindowDriver::reach(QQuickItem *target)
{
    // The event loop runs during the wait and can delete the item; the guard then turns null,
    // which ends the wait and leads to the throw.
    const QPointer<QQuickItem> guard(target);
    if (!eventually([&] { return !guard || guard->isEnabled(); }) || !guard)
        throw std::runtime_error("The control is disabled or gone.");
    // The first drawing settles the layout that reveal() measures, and the second applies the
    // scrolling before the place is read.
    render();
    Scrolling::reveal(target);
    render();
    // Only the part inside the window can be hit. An item from y = 580 to 620 in a window 600 high
    // is cut to 580 to 600 and hit at 590.
    const QRectF area = target->mapRectToScene(target->boundingRect()) & QRectF({}, window().size());
    if (area.isEmpty())
        throw std::runtime_error(("The control " + target->objectName() + " is out of sight.").toStdString());
    return area.center().toPoint();
}

} // namespace zavo::test
