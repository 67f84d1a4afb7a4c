#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QStringView>
#include <QTextDocument>
#include <QTextOption>

namespace zavo {

/// How tall the text before and after a multi-line editor's window would stand if the editor held all of it, so that
/// its scroll bar can measure the whole. Each paragraph is laid out alone, as the editor's document lays out each, in
/// the whole text's direction, and its height is kept until the document's width, font or options or that direction
/// change. Laying out takes time in the length, so a
/// call lays out only for a while, and a paragraph that it has not reached is reckoned from its length until a later
/// call; one too long to lay out at once is only ever reckoned.
class TextExtent
{
public:
    /// What stands before and after a window, in the terms of a document laid out as like.
    struct Outside
    {
        double before = 0;
        double after = 0;
        /// Whether some of it is only reckoned for now, for a later call to measure.
        bool isPending = false;
    };
    /// The heights of text before start and after end, which are the edges of a window of whole paragraphs, laid out
    /// in a direction.
    Outside outside(QStringView text, qsizetype start, qsizetype end, const QTextDocument &like,
                    Qt::LayoutDirection direction);
    /// Keeps the heights of the paragraphs that a document has laid out already in the last direction measured.
    void keep(const QTextDocument &laidOut);
    /// Where the paragraph starts that stands at a height of the text, counted from the top of its first paragraph; in
    /// one too long to measure, which is reckoned from its length, as far into it as the height goes.
    qsizetype placeAt(QStringView text, double height, const QTextDocument &like, Qt::LayoutDirection direction);
    /// Where the line that holds a place of a paragraph starts, laid out as like in a direction; the place itself in a
    /// paragraph too long to lay out at once.
    qsizetype lineStartAt(QStringView paragraph, qsizetype place, const QTextDocument &like,
                          Qt::LayoutDirection direction);

    /// Paragraphs longer than this are reckoned, since one word of such a length takes long to lay out.
    static constexpr qsizetype longestMeasured = 20'000;

private:
    void follow(const QTextDocument &like, Qt::LayoutDirection direction);
    double heightOf(QStringView paragraph, bool &isPending);

    QTextDocument m_measure;
    QFont m_font;
    QTextOption m_option;
    double m_width = -1;
    double m_margin = -1;
    // By the paragraph's hash: a clash would only misplace the scroll bar's handle.
    QHash<size_t, double> m_heights;
    QElapsedTimer m_spent;
    double m_lineHeight = 0;
    double m_characterWidth = 0;
};

} // namespace zavo
