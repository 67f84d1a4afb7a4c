#pragma once

#include "app/controls/TextHistory.h"
#include "app/controls/TextWindow.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QMouseEvent;
class QPointingDevice;

namespace zavo {

/// Keeps a long text whole in a one-line field and shows it through a TextWindow, since laying out a line takes time
/// in its length. The field then lays out nothing of its own but keeps the whole text, its cursor, selection and
/// Undo, and takes every key that needs no layout; its input, on top of it, holds the window about the cursor and
/// takes the keys that move by characters and words, and the mouse.
class LineWindow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *field MEMBER m_field WRITE setField)
    Q_PROPERTY(QQuickItem *input MEMBER m_input WRITE setInput)
    Q_PROPERTY(QString value MEMBER m_value WRITE setValue)
    Q_PROPERTY(bool windowed READ windowed NOTIFY windowedChanged)
    /// How far the input's line is moved to the left, so that it shows what the field's own line would.
    Q_PROPERTY(double scroll READ scroll NOTIFY scrollChanged)

public:
    using QObject::QObject;

    bool windowed() const { return m_windowed; }
    double scroll() const { return m_shift; }

    void setField(QQuickItem *field);
    void setInput(QQuickItem *input);
    /// A text from outside, which the field shows as it shows what is typed.
    void setValue(const QString &value);

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void windowedChanged();
    void scrollChanged();

private slots:
    void fieldChanged();
    void hideFieldsCursor();
    void fieldToldSelection();
    void inputMoved();

private:
    bool isReady() const { return m_isComplete && m_field && m_input; }
    bool masks() const;
    bool isReadOnly() const { return m_field->property("readOnly").toBool(); }
    QString fieldText() const { return m_field->property("text").toString(); }
    int intOf(const QQuickItem *item, const char *name) const { return item->property(name).toInt(); }
    int anchorOf(const QQuickItem *item) const;
    void take(const QString &text);
    void noteChange();
    bool followTakeBack(const QString &text, bool undoes);
    bool takesBackItself(bool undoes) const;
    void takeBack(bool undoes);
    void takeFieldsScroll();
    void setWindowed(bool windowed);
    /// Shows the window about the field's cursor, with the field's selection; edited, after a change that the input
    /// made itself, which the window holds already.
    void show(bool edited = false);
    void tellSelection();
    void keepCursorInText();
    /// How a change wholly before the window moved what the window holds: by so many places, and so far along the line.
    struct Shift
    {
        qsizetype places = 0;
        double width = 0;
    };
    /// Where a place of the changed text stands from the view's start, as the field keeps its scroll.
    struct Stood
    {
        qsizetype place = 0;
        double x = 0;
    };
    /// What the window holds stands as it was up to kept, or, where shifted, all of it; after, if known, is how much
    /// of the text follows the change's start, changeEnd where the end of what the change put in stands, and
    /// stoodPastEnd whether the field's scroll stood past the end of a line that the change turned about.
    void move(int cursor, qsizetype kept, std::optional<Shift> shift = std::nullopt, qsizetype after = -1,
              bool leavesEnd = false, std::optional<Stood> changeEnd = std::nullopt, bool stoodPastEnd = false);
    void holdPast(qsizetype place, int cursor);
    void park(int cursor);
    void inputTakes(const std::function<void()> &action);
    void showPiece();
    /// A place of the whole text in the input, and back.
    int toInput(qsizetype place) const;
    qsizetype fromInput(int position) const;
    double lineWidth() const;
    double along(int place) const;
    double viewWidth() const;
    void scrollToCursor();
    void scrollTo(int place);
    void pull();
    void part();
    void endDeleting();
    bool goesOffEnd(const QKeyEvent *key) const;
    bool press(QKeyEvent *key);
    void deleteToWord(bool backwards);
    bool pressShort(const QEvent *event);
    bool passToInput(QMouseEvent *mouse);
    bool holdPress(QMouseEvent *press);
    void letPressGo();
    void deliver(QEvent *event);
    void deliverWhereNow(QMouseEvent *mouse);
    void pressInput(const QMouseEvent *press);
    bool pasteFromSelection(QMouseEvent *release);
    bool awaitsThirdClick() const;
    bool isThirdClick(const QMouseEvent *press) const;
    std::optional<int> pressAsField(const QMouseEvent *press, int anchor);
    void selectWholeWord();

    QPointer<QQuickItem> m_field;
    QPointer<QQuickItem> m_input;
    QString m_value;
    bool m_hasValue = false;
    // A child, so that it is found with the field.
    TextWindow m_window{this};
    bool m_isComplete = false;
    bool m_windowed = false;
    // The scroll along the line from where it starts, from the window's start.
    double m_scroll = 0;
    double m_shift = 0;
    bool m_rightToLeft = false;
    // Whether the line stands after the view's start since it turned about, until the scroll changes.
    bool m_standsAfter = false;
    // The cursor, as a place of the whole text, and the line's width for which the line last scrolled.
    std::pair<qsizetype, double> m_scrolledFor{-1, 0};
    // A cursor that a change left before the window, which shows the line's end, as the field's view stays there.
    std::optional<int> m_parked;
    // The direction mark before the window in the input, if any.
    int m_mark = 0;
    bool m_moving = false;
    // Whether the field's last change was the input's Delete.
    bool m_deletes = false;
    // Whether the input's next Delete joins the step that the field last filed.
    bool m_joinsDelete = false;
    // Whether the field pasted the X selection since its last removal: its insert files the paste with a step after it
    // that the next removal would join, where the field's own paste leaves them apart.
    bool m_pastedSelection = false;
    bool m_isPressed = false;
    struct HeldPress
    {
        QPointF position;
        QPointF scenePosition;
        QPointF globalPosition;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        const QPointingDevice *device;
    };
    // A left press that the field's own would not yet have taken.
    std::optional<HeldPress> m_heldPress;
    QElapsedTimer m_held;
    bool m_isLettingGo = false;
    // While the layer hands the input a mouse event.
    bool m_isDelivering = false;
    // Where the input's cursor went on the way, in the window, as the event that it was handed moved it.
    QList<int> m_passedBy;
    QElapsedTimer m_doubleClick;
    // In the scene, where the field's own stands still: the input moves under the field as the line scrolls.
    QPointF m_doubleClickAt;
    // On the input's own line, where the input measures its own third click from.
    QPointF m_doubleClickOnLine;
    // Until the press that selects all is pulled.
    bool m_selectsAll = false;
    // While the field holds a selection that it told only when the layer had it do so.
    bool m_untold = false;
    // While the field takes a key's Undo or Redo, after which it can hold a selection that it does not tell.
    bool m_takesBack = false;
    // Whether the field told a selection as it took the key's Undo or Redo.
    bool m_toldWhileTakingBack = false;
    // Until the release of the left button is pulled.
    bool m_offersSelection = false;
    // The field's text and selection as last seen, and its changes, each with the selection before it, as long as the
    // field's own Undo takes them back; once the layer takes one back itself, its history from then on.
    QString m_seenText;
    std::pair<int, int> m_seenSelection{0, 0};
    std::vector<TextHistory::Step> m_steps;
    std::vector<TextHistory::Step> m_stepsUndone;
    std::optional<TextHistory> m_history;
};

} // namespace zavo
