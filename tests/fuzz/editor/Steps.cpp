/*
 * Draws a random case for the player from one seed, and words cases and steps for its trace.
 * make() settles the kind, size and text before it draws any step, since the places of clicks and
 * drags are taken from the size in m_case. The draws follow on from one another, so one added,
 * dropped or moved changes what a seed gives from there on. Texts mix scripts, emoji, combining
 * marks and one very long word, and the steps mix keys, mouse gestures and clipboard contents.
 */
#include "tests/fuzz/editor/Steps.h"

#include <QKeySequence>
#include <QList>

#include <array>

namespace zavo::fuzz {

namespace {

// Cuts before it escapes, so the limit counts the text's own characters: 40 line breaks show as
// 80. The ellipsis stands outside the quotes, apart from an ellipsis in the text.
QString shown(const QString &text)
{
    constexpr qsizetype longest = 40;
    QString line = text.left(longest);
    // The backslash goes first, or those that the later replacements put in would be doubled.
    line.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return '"' + line + (text.size() > longest ? "\"…" : "\"");
}

QString point(QPoint at)
{
    return QString("%1,%2").arg(at.x()).arg(at.y());
}

QString withModifiers(const QString &gesture, Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? "shift-" : "") + gesture;
}

} // namespace

QString Step::describe() const
{
    switch (kind) {
    case Key: {
        // Key and modifiers join into the one number that QKeySequence takes, so Z with Control
        // held three times reads "key Ctrl+Z ×3".
        const QString name = QKeySequence(key | int(modifiers)).toString();
        return "key " + name + (repeat > 1 ? QString(" ×%1").arg(repeat) : QString());
    }
    case Type:
        return "type " + shown(text);
    case Click:
        return withModifiers("click ", modifiers) + point(at);
    case DoubleClick:
        return "double-click " + point(at);
    case Drag:
        return "drag " + point(at) + " to " + point(to);
    case MiddleClick:
        return "middle-click " + point(at);
    case Wheel:
        return QString("wheel %1 at ").arg(wheel) + point(at);
    case Clipboard:
        return QString("clipboard %1 chars ").arg(text.size()) + shown(text);
    case Selection:
        return QString("selection %1 chars ").arg(text.size()) + shown(text);
    }
    return {};
}

bool Step::isUndoOrRedo() const
{
    return isUndo() || matches(QKeySequence::Redo);
}

bool Step::isUndo() const
{
    return matches(QKeySequence::Undo);
}

// Goes by the platform's own bindings, so whether Ctrl+Y counts as Redo depends on where this
// runs. The match is exact: Shift added to Ctrl+Z is no longer Undo. The player lets the reference
// take on the editor's state only after steps that match here.
bool Step::matches(QKeySequence::StandardKey standard) const
{
    return kind == Key && QKeySequence::keyBindings(standard).contains(QKeySequence(key | int(modifiers)));
}

QString Case::describe() const
{
    return QString("%1 %2×%3, a text of %4 chars")
        .arg(multiLine ? "editor" : "field")
        .arg(size.width())
        .arg(size.height())
        .arg(text.size());
}

Generator::Generator(quint64 seed, Texts texts)
    : m_seed(seed)
    , m_texts(texts)
    , m_random(seed)
{
}

Case Generator::make(int steps)
{
    // The heights and widths of the pages' editors.
    static constexpr std::array areas{QSize(480, 150), QSize(1000, 150), QSize(480, 75),  QSize(1000, 75),
                                      QSize(480, 80),  QSize(480, 100),  QSize(1000, 400)};
    m_case = {};
    m_case.seed = m_seed;
    m_case.multiLine = chance(80);
    m_case.size = m_case.multiLine ? areas[below(int(areas.size()))] : QSize(chance(50) ? 480 : 1000, 40);
    // Some start short, where the editor must be the plain control's own, until a paste makes them long.
    m_case.text = text(chance(25) ? between(1'000, 19'000) : between(15'000, 60'000));
    for (int i = 0; i < steps; ++i) {
        m_case.steps.push_back(step());
        // Counts from 1, as the trace prints it, while Failure::step is an index from 0: a failure
        // at index 4 is step 5 of the trace.
        m_case.steps.back().number = i + 1;
    }
    return m_case;
}

QString Generator::text(int length)
{
    QString text;
    text.reserve(length + 6'000);
    // The long word comes before the first paragraph that begins at or past this place. A text
    // that reaches its length sooner goes without: with length 20 and place 12, a first paragraph
    // of 150 ends the loop.
    const int longWordAt = below(length);
    bool hasLongWord = false;
    while (text.size() < length) {
        if (!hasLongWord && text.size() >= longWordAt) {
            hasLongWord = true;
            text += QString(between(2'000, 5'000), QChar(u'a' + below(26)));
        }
        // One paragraph in ten is empty, 63% are short and 27% long.
        const int paragraphLength = chance(10) ? 0 : chance(70) ? between(1, 300) : between(300, 3'000);
        text += paragraph(paragraphLength) + lineEnd();
    }
    // The last paragraph overshoots, so the cut makes the length exact. It counts UTF-16 units and
    // falls where it may, within a word or a line end.
    return text.left(length);
}

// Adds whole words, so it can run past the length: 1 may give "sales ", six characters. A length
// of 0 gives an empty line.
QString Generator::paragraph(int length)
{
    QString paragraph;
    while (paragraph.size() < length)
        paragraph += word() + (chance(10) ? ", " : " ");
    return paragraph;
}

QString Generator::word()
{
    static const std::array words{u"sales", u"order", u"customer", u"ZAVO",   u"margin",   u"Q3",
                                  u"the",   u"of",    u"année",    u"Straße", u"1,250.75", u"a"};
    switch (below(12)) {
    case 0:
        // Emoji outside the basic plane, as surrogate pairs.
        return QString::fromUcs4(std::array{char32_t(0x1F600 + below(80)), char32_t(0x1F4C8)}.data(), 2);
    case 1:
        // Combining marks.
        return QString::fromUtf16(u"e\u0301t\u0308e\u0323\u0302");
    case 2:
        // Hebrew, with a space inside, and Arabic below: both read right to left, so lines mix
        // directions. A text whose first letter is one of these counts as right to left in
        // Side::showCursorAt.
        return QString::fromUtf16(u"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    case 3:
        return QString::fromUtf16(u"\u0645\u0628\u064A\u0639\u0627\u062A");
    default:
        return QString::fromUtf16(words[below(int(words.size()))]);
    }
}

QString Generator::lineEnd()
{
    // No draw is made here, so the same seed gives another case with carriage returns than
    // without.
    if (!m_texts.carriageReturns)
        return "\n";
    const int roll = below(10);
    return roll < 6 ? "\n" : roll < 9 ? "\r\n" : "\r";
}

// Gives one code point, which the player sends as a key event of its own. The lone combining
// accent thus arrives after the character that it joins.
QString Generator::typed()
{
    switch (below(8)) {
    case 0:
        return QString::fromUcs4(std::array{char32_t(0x1F389)}.data(), 1);
    case 1:
        return QString::fromUtf16(u"\u0301");
    case 2:
        return QString::fromUtf16(u"\u05D0");
    case 3:
        return " ";
    default:
        return QString(QChar(u'a' + below(26)));
    }
}

QPoint Generator::point(bool beyond)
{
    // Not 0,0, which Qt Test takes for the middle of the window.
    const QSize size = m_case.size;
    // With beyond, the place may lie under the editor but still in its window, which is 40 higher:
    // for a height of 150, y goes to 180 of 190.
    return {between(1, size.width() - 2), between(1, beyond ? size.height() + 30 : size.height() - 2)};
}

Step Generator::key(int key, Qt::KeyboardModifiers modifiers)
{
    Step step;
    step.key = key;
    step.modifiers = modifiers;
    return step;
}

Step Generator::step()
{
    static constexpr std::array moves{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                                      Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
    // Each bound ends one kind's share, which is its distance from the bound before: Redo, from 63
    // to 65, gets 3 in 100. Moving a bound also changes the share of the kind after it.
    const int roll = below(100);
    if (roll < 30) {
        Qt::KeyboardModifiers modifiers;
        // The two are drawn apart, so about one move in ten has both, selecting by words or to the
        // text's ends.
        if (chance(40))
            modifiers |= Qt::ShiftModifier;
        if (chance(25))
            modifiers |= Qt::ControlModifier;
        Step step = key(moves[below(int(moves.size()))], modifiers);
        if (chance(20))
            step.repeat = between(2, 60);
        return step;
    }
    if (roll < 42) {
        static constexpr std::array edits{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return};
        Step step = key(edits[below(int(edits.size()))], chance(15) ? Qt::ControlModifier : Qt::NoModifier);
        if (chance(15))
            step.repeat = between(2, 30);
        return step;
    }
    if (roll < 54) {
        Step step{.kind = Step::Type};
        for (int i = between(1, 6); i > 0; --i)
            step.text += typed();
        return step;
    }
    if (roll < 57)
        return key(Qt::Key_A, Qt::ControlModifier);
    if (roll < 63)
        return key(Qt::Key_Z, Qt::ControlModifier);
    if (roll < 66)
        return chance(50) ? key(Qt::Key_Y, Qt::ControlModifier)
                          : key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    if (roll < 70)
        return key(Qt::Key_C, Qt::ControlModifier);
    if (roll < 73)
        return key(Qt::Key_X, Qt::ControlModifier);
    if (roll < 78)
        return key(Qt::Key_V, Qt::ControlModifier);
    if (roll < 82) {
        const int length = chance(50) ? between(1, 40) : chance(60) ? between(100, 4'000) : between(5'000, 30'000);
        // This only sets what a clipboard holds; it reaches the text with a later Ctrl+V or middle
        // click.
        return {.kind = chance(70) ? Step::Clipboard : Step::Selection, .text = text(length)};
    }
    if (roll < 85)
        return {.kind = Step::MiddleClick, .at = point()};
    if (roll < 91)
        return {.kind = Step::Click, .modifiers = chance(20) ? Qt::ShiftModifier : Qt::NoModifier, .at = point()};
    if (roll < 92)
        return {.kind = Step::DoubleClick, .at = point()};
    // Only the end may lie below the editor, so that the press always lands in its height.
    if (roll < 95)
        return {.kind = Step::Drag, .at = point(), .to = point(true)};
    // Qt counts a wheel's turn in eighths of a degree, 120 to a notch: one to three notches,
    // either way.
    if (roll < 98)
        return {.kind = Step::Wheel, .at = point(), .wheel = 120 * (chance(50) ? 1 : -1) * between(1, 3)};
    // Either may move the focus, which is compared as State::isAway.
    return chance(50) ? key(Qt::Key_Tab) : key(Qt::Key_Backtab, Qt::ShiftModifier);
}

} // namespace zavo::fuzz
