#pragma once

#include "app/controls/TextWindow.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

class QKeyEvent;

namespace zavo {

/// Keeps a long text whole in a one-line field and shows it through a TextWindow, since laying out a line takes time
/// in its length. The field then lays out nothing of its own: its input, on top of it, holds the window about the
/// cursor and takes the keys that edit. The field's text, cursor and selection stay those of the whole text.
class LineWindow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *field MEMBER m_field WRITE setField)
    Q_PROPERTY(QQuickItem *input MEMBER m_input WRITE setInput)
    Q_PROPERTY(QString value MEMBER m_value WRITE setValue)
    Q_PROPERTY(bool windowed READ windowed NOTIFY windowedChanged)

public:
    using QObject::QObject;

    bool windowed() const { return m_windowed; }

    void setField(QQuickItem *field);
    void setInput(QQuickItem *input);
    /// A text from outside, which the field shows as it shows what is typed.
    void setValue(const QString &value);

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void windowedChanged();

private slots:
    void fieldTextChanged();
    void inputTextChanged();
    void inputCursorChanged();
    void hideFieldsCursor();

private:
    bool isReady() const { return m_isComplete && m_field && m_input; }
    bool masks() const;
    QString fieldText() const { return m_field->property("text").toString(); }
    int inputCursor() const { return m_input->property("cursorPosition").toInt(); }
    int inputAnchor() const;
    void take(const QString &text, int position, int anchor);
    void show(int position, int anchor);
    void setWindowed(bool windowed);
    void selectInField(int position, int anchor);
    void followLater();
    void follow();
    bool press(QKeyEvent *key);
    bool pasteIntoWindow();
    bool pasteIntoShortText();
    /// Pastes at the selection of the input or of the field, and shows the window about the pasted text's end.
    bool pasteAt(const QQuickItem *editor);

    QPointer<QQuickItem> m_field;
    QPointer<QQuickItem> m_input;
    QString m_value;
    // A child, so that it is found with the field.
    TextWindow m_window{this};
    bool m_isComplete = false;
    bool m_windowed = false;
    bool m_moving = false;
    bool m_isPressed = false;
    bool m_isFollowing = false;
};

} // namespace zavo
