#pragma once

#include "app/controls/TextWindow.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zavo {

/// Laying out one unbreakable word takes time in the square of its length, and even a text of words takes a second a
/// megabyte. So a whole text is laid out in pieces, in a list that makes only those in view.
class TextPieces : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A piece is as long as a text that is laid out whole in a few milliseconds: every cut starts a new line, so
    /// only a text that would be slow whole is cut.
    static constexpr qsizetype longest = TextWindow::longest;

    /// The pieces, cut after a line's end where there is one, else where a line may break, else anywhere but inside
    /// a character. Put end to end they are the text.
    static QStringList split(const QString &text, qsizetype longest = TextPieces::longest);
    /// What each piece shows: the line's end that closes a piece is the end of its label, but for the last one, whose
    /// line end opens an empty line.
    Q_INVOKABLE static QStringList of(const QString &text);
};

} // namespace zavo
