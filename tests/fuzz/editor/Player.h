#pragma once

#include "tests/fuzz/editor/Steps.h"

#include <QQmlEngine>

#include <optional>

namespace zavo::fuzz {

/// What the editor and its reference are compared on after each step.
struct State
{
    QString text;
    int cursor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    QString clipboard;
    QString selection;
    bool isAway = false;

    bool operator==(const State &) const = default;
};

struct Failure
{
    enum Fault { Text, Cursor, Clipboard, Focus, Undo, Slow, Moves, Warning };

    Fault fault;
    /// The index of the step after which it showed; -1 for the start.
    int step;
    QString what;
};

/// Plays steps to the editor and to Qt's own control holding the whole text, each in a window of its own, and
/// compares them after every step.
class Player
{
public:
    /// An event of the editor's may take this long at most.
    static constexpr double longestEventMs = 250;
    /// How often the editor's window may move for each event of a step.
    static constexpr int movesPerEvent = 3;

    struct Options
    {
        /// Qt's control against itself, which shows whether the harness plays both the same.
        bool selfCheck = false;
        /// Prints each step with the cursor and selection of both.
        bool trace = false;
    };

    Player(QQmlEngine &engine, Options options);

    /// In fresh windows. The first failure, if any.
    std::optional<Failure> play(const Case &subject, const std::vector<Step> &steps);

private:
    QQmlEngine &m_engine;
    Options m_options;
};

} // namespace zavo::fuzz
