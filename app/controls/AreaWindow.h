#pragma once

#include "app/controls/TextWindow.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QTimer>

class QKeyEvent;

namespace zavo {

/// Holds the text of a multi-line editor through a TextWindow, since laying out a long text takes time in its length:
/// the area holds the window about the cursor, which moves as the cursor or the flickable's view nears its ends.
class AreaWindow : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *area MEMBER m_area WRITE setArea)
    Q_PROPERTY(QQuickItem *flickable MEMBER m_flickable WRITE setFlickable)
    Q_PROPERTY(QString value MEMBER m_value WRITE setValue)
    /// Always the whole text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// The cursor and the selection, in the whole text.
    Q_PROPERTY(int cursorPosition READ cursorPosition NOTIFY selectionChanged)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)

public:
    explicit AreaWindow(QObject *parent = nullptr);

    QString text() const;
    int cursorPosition() const;
    int selectionStart() const;
    int selectionEnd() const;

    void setArea(QQuickItem *area);
    void setFlickable(QQuickItem *flickable);
    /// A text from outside; it counts as an edit once the editor is complete.
    void setValue(const QString &value);

    void classBegin() override {}
    void componentComplete() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void textChanged();
    void selectionChanged();
    /// Not for the value that it starts with.
    void edited(const QString &text);

private slots:
    void areaTextChanged();
    void followCursorLater() { m_cursorFollower.start(); }
    void followCursor();
    void followView();
    void dropSelectAll() { m_window.dropSelectAll(); }

private:
    void show(int position, int anchor);
    bool press(QKeyEvent *key);

    QPointer<QQuickItem> m_area;
    QPointer<QQuickItem> m_flickable;
    QString m_value;
    // A child, so that it is found with the editor.
    TextWindow m_window{this};
    // After the key's edit is done with, not inside it.
    QTimer m_cursorFollower;
    bool m_isReady = false;
    // While the window moves, which is no edit.
    bool m_moving = false;
};

} // namespace zavo
