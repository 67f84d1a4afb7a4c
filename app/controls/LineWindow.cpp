#include "app/controls/LineWindow.h"

#include "app/controls/WindowEditing.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace zavo {

namespace {

// TextInput.EchoMode
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

/// The field's own keys: it accepts, and it passes the focus on.
bool isFieldsOwn(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
           || key->key() == Qt::Key_Backtab;
}

} // namespace

void LineWindow::setField(QQuickItem *field)
{
    m_field = field;
    connect(field, SIGNAL(textChanged()), this, SLOT(fieldTextChanged()));
    connect(field, SIGNAL(cursorVisibleChanged(bool)), this, SLOT(hideFieldsCursor()));
    field->installEventFilter(this);
}

void LineWindow::setInput(QQuickItem *input)
{
    m_input = input;
    connect(input, SIGNAL(textChanged()), this, SLOT(inputTextChanged()));
    connect(input, SIGNAL(cursorPositionChanged()), this, SLOT(inputCursorChanged()));
    connect(input, SIGNAL(selectionStartChanged()), this, SLOT(inputCursorChanged()));
    connect(input, SIGNAL(selectionEndChanged()), this, SLOT(inputCursorChanged()));
    input->installEventFilter(this);
}

void LineWindow::setValue(const QString &value)
{
    m_value = value;
    if (isReady() && value != fieldText())
        take(value, int(value.size()), int(value.size()));
}

void LineWindow::componentComplete()
{
    m_isComplete = true;
    if (isReady() && m_value != fieldText())
        take(m_value, int(m_value.size()), int(m_value.size()));
}

bool LineWindow::masks() const
{
    const int echo = m_field->property("echoMode").toInt();
    return echo != normalEcho && echo != noEcho;
}

int LineWindow::inputAnchor() const
{
    const int start = m_input->property("selectionStart").toInt();
    const int end = m_input->property("selectionEnd").toInt();
    return inputCursor() == start ? end : start;
}

/// A text that does not come through the window; the cursor goes where the field would put it.
void LineWindow::take(const QString &text, int position, int anchor)
{
    m_window.reset(text);
    if (text.size() <= TextWindow::longest || masks()) {
        setWindowed(false);
        m_field->setProperty("text", text);
        return;
    }
    show(position, anchor);
}

void LineWindow::show(int position, int anchor)
{
    const int shownAnchor = m_window.centreOn(position, anchor);
    const bool windowed = m_window.windowed();
    m_moving = true;
    // A field that is not to lay its text out must know before it takes it.
    if (windowed)
        setWindowed(true);
    m_field->setProperty("text", m_window.text());
    setWindowed(windowed);
    if (windowed) {
        m_input->setProperty("text", m_window.piece());
        QMetaObject::invokeMethod(m_input, "select", Q_ARG(int, shownAnchor), Q_ARG(int, position - m_window.start()));
    }
    selectInField(m_window.start() + (windowed ? inputCursor() : position),
                  m_window.start() + (windowed ? inputAnchor() : shownAnchor));
    m_moving = false;
}

void LineWindow::setWindowed(bool windowed)
{
    if (windowed == m_windowed)
        return;
    m_windowed = windowed;
    m_field->setProperty("echoMode", windowed ? noEcho : normalEcho);
    m_field->setProperty("cursorVisible", !windowed && m_field->hasActiveFocus());
    emit windowedChanged();
}

/// The field shows its cursor as it takes the focus, at the start of the nothing that it shows.
void LineWindow::hideFieldsCursor()
{
    if (m_windowed && m_field->property("cursorVisible").toBool())
        m_field->setProperty("cursorVisible", false);
}

void LineWindow::selectInField(int position, int anchor)
{
    QMetaObject::invokeMethod(m_field, "select", Q_ARG(int, anchor), Q_ARG(int, position));
}

void LineWindow::fieldTextChanged()
{
    if (m_moving || !isReady())
        return;
    const QString text = fieldText();
    if (m_windowed && text != m_window.text()) {
        take(text, int(text.size()), int(text.size()));
    } else if (!m_windowed && text.size() > TextWindow::longest && !masks()) {
        // Typed past the length that a field lays out quickly: after the key is done with.
        followLater();
    }
}

void LineWindow::inputTextChanged()
{
    if (m_moving || !m_windowed)
        return;
    m_window.edit(m_input->property("text").toString());
    m_moving = true;
    m_field->setProperty("text", m_window.text());
    m_moving = false;
    selectInField(m_window.start() + inputCursor(), m_window.start() + inputAnchor());
    QMetaObject::invokeMethod(m_field, "textEdited");
    followLater();
}

void LineWindow::inputCursorChanged()
{
    if (m_moving || !m_windowed)
        return;
    selectInField(m_window.start() + inputCursor(), m_window.start() + inputAnchor());
    if (!m_isPressed)
        followLater();
}

void LineWindow::followLater()
{
    if (!std::exchange(m_isFollowing, true))
        QMetaObject::invokeMethod(this, &LineWindow::follow, Qt::QueuedConnection);
}

void LineWindow::follow()
{
    m_isFollowing = false;
    if (!isReady())
        return;
    if (!m_windowed) {
        const QString text = fieldText();
        if (text.size() > TextWindow::longest && !masks()) {
            const int position = m_field->property("cursorPosition").toInt();
            const int start = m_field->property("selectionStart").toInt();
            const int end = m_field->property("selectionEnd").toInt();
            m_window.reset(text);
            show(position, position == start ? end : start);
        }
        return;
    }
    // A window that moves would end the selection of all.
    if (!m_window.isAllSelected() && (!m_window.windowed() || m_window.isNearEdge(inputCursor())))
        show(m_window.start() + inputCursor(), m_window.start() + inputAnchor());
}

bool LineWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_isPressed = true;
            m_window.dropSelectAll();
            m_field->forceActiveFocus(Qt::MouseFocusReason);
        } else if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::UngrabMouse) {
            m_isPressed = false;
            followLater();
        }
        return false;
    }
    if (watched != m_field || !isReady())
        return false;
    if (!m_windowed) {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)
               && pasteIntoShortText();
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return press(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        QCoreApplication::sendEvent(m_input, event);
        return true;
    default:
        return false;
    }
}

/// A paste that the input could not take itself.
bool LineWindow::pasteIntoWindow()
{
    return pasteAt(m_input);
}

/// A paste that makes a short text long is done on the whole text, which the field would lay out at once.
bool LineWindow::pasteIntoShortText()
{
    if (masks() || m_field->property("readOnly").toBool())
        return false;
    m_window.reset(fieldText());
    return pasteAt(m_field);
}

bool LineWindow::pasteAt(const QQuickItem *editor)
{
    const int place = pasteAtSelection(m_window, editor);
    if (place < 0)
        return false;
    show(place, place);
    QMetaObject::invokeMethod(m_field, "textEdited");
    return true;
}

bool LineWindow::press(QKeyEvent *key)
{
    if (isFieldsOwn(key))
        return false;
    m_window.notePress(key->key(), key->text());
    const bool isReadOnly = m_field->property("readOnly").toBool();
    if (const auto end = endKey(key)) {
        const int place = end->toEnd ? int(m_window.text().size()) : 0;
        show(place, end->selects ? m_window.start() + inputAnchor() : place);
    } else if (key->matches(QKeySequence::SelectAll)) {
        m_moving = true;
        QMetaObject::invokeMethod(m_input, "selectAll");
        m_moving = false;
        m_window.selectAll();
        selectInField(int(m_window.text().size()), 0);
    } else if (m_window.isAllSelected() && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))) {
        m_window.copyAll();
        if (key->matches(QKeySequence::Cut) && !isReadOnly)
            m_input->setProperty("text", QString());
    } else if (!key->matches(QKeySequence::Paste) || isReadOnly || !pasteIntoWindow()) {
        QCoreApplication::sendEvent(m_input, key);
        return true;
    }
    key->accept();
    return true;
}

} // namespace zavo
