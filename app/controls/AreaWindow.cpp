#include "app/controls/AreaWindow.h"

#include "app/controls/WindowEditing.h"

#include <QKeyEvent>

namespace zavo {

AreaWindow::AreaWindow(QObject *parent)
    : QObject(parent)
{
    m_cursorFollower.setSingleShot(true);
    m_cursorFollower.setInterval(0);
    connect(&m_cursorFollower, &QTimer::timeout, this, &AreaWindow::followCursor);
    connect(&m_window, &TextWindow::textChanged, this, &AreaWindow::textChanged);
    connect(&m_window, &TextWindow::moved, this, &AreaWindow::textChanged);
}

QString AreaWindow::text() const
{
    // The area rewrites line ends, so a short text is the area's.
    return m_window.windowed() || !m_area ? m_window.text() : m_area->property("text").toString();
}

int AreaWindow::cursorPosition() const
{
    return m_window.start() + (m_area ? m_area->property("cursorPosition").toInt() : 0);
}

int AreaWindow::selectionStart() const
{
    return m_window.start() + (m_area ? m_area->property("selectionStart").toInt() : 0);
}

int AreaWindow::selectionEnd() const
{
    return m_window.start() + (m_area ? m_area->property("selectionEnd").toInt() : 0);
}

void AreaWindow::setArea(QQuickItem *area)
{
    m_area = area;
    connect(area, SIGNAL(textChanged()), this, SLOT(areaTextChanged()));
    connect(area, SIGNAL(cursorPositionChanged()), this, SLOT(followCursorLater()));
    for (const char *changed : {SIGNAL(cursorPositionChanged()), SIGNAL(selectionStartChanged()),
                                SIGNAL(selectionEndChanged())})
        connect(area, changed, this, SIGNAL(selectionChanged()));
    // A press that moves the cursor ends the selection of all.
    connect(area, SIGNAL(pressed(QQuickMouseEvent *)), this, SLOT(dropSelectAll()));
    area->installEventFilter(this);
}

void AreaWindow::setFlickable(QQuickItem *flickable)
{
    m_flickable = flickable;
    connect(flickable, SIGNAL(contentYChanged()), this, SLOT(followView()));
    connect(flickable, SIGNAL(movementEnded()), this, SLOT(followView()));
}

void AreaWindow::setValue(const QString &value)
{
    m_value = value;
    if (m_isReady && m_window.reset(value)) {
        show(0, 0);
        emit edited(text());
    }
}

void AreaWindow::componentComplete()
{
    m_window.reset(m_value);
    show(0, 0);
    m_isReady = true;
}

void AreaWindow::show(int position, int anchor)
{
    const int shownAnchor = m_window.centreOn(position, anchor);
    m_moving = true;
    m_area->setProperty("text", m_window.piece());
    m_area->setProperty("cursorPosition", shownAnchor);
    QMetaObject::invokeMethod(m_area, "moveCursorSelection", Q_ARG(int, position - m_window.start()));
    m_moving = false;
}

void AreaWindow::areaTextChanged()
{
    emit textChanged();
    if (!m_isReady || m_moving)
        return;
    m_window.edit(m_area->property("text").toString());
    emit edited(m_window.text());
    followCursorLater();
}

/// All of the text stays selected, wherever the window is.
void AreaWindow::followCursor()
{
    const int cursor = m_area->property("cursorPosition").toInt();
    if (m_moving || m_window.isAllSelected() || !m_window.isNearEdge(cursor))
        return;
    const int start = m_area->property("selectionStart").toInt();
    const int anchor = cursor == start ? m_area->property("selectionEnd").toInt() : start;
    show(m_window.start() + cursor, m_window.start() + anchor);
}

/// Keeps the line at the top of the view where it is.
void AreaWindow::followView()
{
    if (m_moving || !m_window.windowed() || m_window.isAllSelected())
        return;
    const auto number = [this](const char *name) { return m_flickable->property(name).toDouble(); };
    if (m_flickable->property("moving").toBool() && !m_flickable->property("atYBeginning").toBool()
        && !m_flickable->property("atYEnd").toBool())
        return;
    const double contentY = number("contentY");
    const double height = number("height");
    const bool nearTop = m_window.start() > 0 && contentY < height;
    const bool nearEnd = !m_window.atEnd() && contentY + 2 * height > number("contentHeight");
    if (!nearTop && !nearEnd)
        return;
    const auto lineTop = [this](int position) {
        QRectF rectangle;
        QMetaObject::invokeMethod(m_area, "positionToRectangle", Q_RETURN_ARG(QRectF, rectangle),
                                  Q_ARG(int, position - m_window.start()));
        return rectangle.y();
    };
    int shown = 0;
    QMetaObject::invokeMethod(m_area, "positionAt", Q_RETURN_ARG(int, shown), Q_ARG(double, 0),
                              Q_ARG(double, contentY));
    const int top = m_window.start() + shown;
    const double offset = contentY - lineTop(top);
    show(top, top);
    m_flickable->setProperty("contentY", lineTop(top) + offset);
}

bool AreaWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_area || event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Tab moves the focus on, in the markup.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || !press(key))
        return false;
    key->accept();
    return true;
}

/// The area must not take on a whole long text at once, nor speak for only its own piece.
bool AreaWindow::press(QKeyEvent *key)
{
    const bool isReadOnly = m_area->property("readOnly").toBool();
    if (key->matches(QKeySequence::Paste) && !isReadOnly) {
        const int place = pasteAtSelection(m_window, m_area);
        if (place >= 0) {
            show(place, place);
            emit edited(m_window.text());
            return true;
        }
    }
    if (!m_window.windowed())
        return false;
    if (key->matches(QKeySequence::SelectAll)) {
        m_window.selectAll();
        m_moving = true;
        QMetaObject::invokeMethod(m_area, "selectAll");
        m_moving = false;
        return true;
    }
    if (m_window.isAllSelected() && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))) {
        m_window.copyAll();
        if (key->matches(QKeySequence::Cut) && !isReadOnly)
            QMetaObject::invokeMethod(m_area, "remove", Q_ARG(int, 0), Q_ARG(int, m_area->property("length").toInt()));
        return true;
    }
    if (const auto end = endKey(key); end && end->ofDocument && !end->selects) {
        m_window.dropSelectAll();
        const int place = end->toEnd ? int(m_window.text().size()) : 0;
        show(place, place);
        return true;
    }
    m_window.notePress(key->key(), key->text());
    return false;
}

} // namespace zavo
