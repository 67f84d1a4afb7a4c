#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

#include <vector>

namespace zavo::fuzz {

/// One thing a person does to an editor: one or more key presses, a mouse gesture, a wheel turn, or another program
/// putting a text on the clipboard.
struct Step
{
    enum Kind { Key, Type, Click, DoubleClick, Drag, MiddleClick, Wheel, Clipboard, Selection };

    Kind kind = Key;
    /// Its place in the case, counted from 1, by which a replay picks it.
    int number = 0;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    /// How often a key is pressed, as when it is held.
    int repeat = 1;
    /// What is typed, or put on the clipboard.
    QString text;
    QPoint at;
    /// Where a drag ends.
    QPoint to;
    int wheel = 0;

    /// How many events of the editor's it makes, for the bound on window moves.
    int events() const
    {
        switch (kind) {
        case Drag:
            // The press, the four moves and the release.
            return 6;
        case Click:
        case MiddleClick:
            return 2;
        case DoubleClick:
            return 4;
        default:
            return repeat;
        }
    }
    /// One line, as the shrinker prints it.
    QString describe() const;
    bool isUndoOrRedo() const;
    bool isUndo() const;
    bool matches(QKeySequence::StandardKey standard) const;
};

/// The editor under test and what it holds at the start.
struct Case
{
    quint64 seed = 0;
    bool multiLine = true;
    QSize size;
    QString text;
    std::vector<Step> steps;

    QString describe() const;
};

struct Texts
{
    /// Whether lone "\r" and "\r\n" are in the texts.
    bool carriageReturns = true;
};

/// Makes a case from its seed alone, so that a seed replays it.
class Generator
{
public:
    Generator(quint64 seed, Texts texts);

    Case make(int steps);

private:
    int below(int bound) { return int(m_random.bounded(bound)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    QString text(int length);
    QString paragraph(int length);
    QString word();
    QString lineEnd();
    QString typed();
    QPoint point(bool beyond = false);
    Step step();
    Step key(int key, Qt::KeyboardModifiers modifiers = {});

    quint64 m_seed;
    Texts m_texts;
    QRandomGenerator64 m_random;
    Case m_case;
};

} // namespace zavo::fuzz
