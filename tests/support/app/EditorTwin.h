#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <ostream>

namespace zavo::test {

/// An editor of the program's beside Qt's own control holding the whole text, each in a window of its own, so that
/// the same keys, clicks and wheel turns can be given to both and what they then hold compared.
class EditorTwin
{
public:
    enum class Kind {
        Area,
        Line,
    };
    /// What an editor holds: its whole text, cursor and selection.
    struct State
    {
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionEnd = 0;
        bool operator==(const State &) const = default;
    };

    EditorTwin(Kind kind, QSize size);
    ~EditorTwin();

    void setText(const QString &text);
    State ours() const { return stateOf(m_ours); }
    State reference() const { return stateOf(m_reference); }
    /// Gives the reference what ours holds, with no history, as after an Undo that the two group otherwise.
    void takeOurs();

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    void click(QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint point);
    void drag(QPoint from, QPoint to);
    /// Presses the left button and lets it go where it was.
    void hold(QPoint point, int milliseconds);
    /// Moves the view down by pixels, or up.
    void scroll(double pixels);
    /// Turns the mouse wheel by an angle in eighths of a degree, up for a positive one, and waits until the views rest.
    void wheel(QPoint point, int angle);
    /// Tab to the next control and Shift+Tab back.
    void leaveAndReturn();
    /// Lets both handle what they queued.
    void settle();

    QQuickItem *ourEditor() const { return m_ours; }
    QQuickItem *referenceEditor() const { return m_reference; }
    QQuickWindow &ourWindow() { return *m_windows[0]; }

private:
    State stateOf(const QQuickItem *editor) const;
    template<typename Each>
    void onBoth(Each each);

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_windows[2];
    QQuickItem *m_ours = nullptr;
    QQuickItem *m_reference = nullptr;
};

/// Only the start of a long text, for a failure to be read.
void PrintTo(const EditorTwin::State &state, std::ostream *out);

} // namespace zavo::test
