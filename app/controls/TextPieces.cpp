#include "app/controls/TextPieces.h"

#include <QTextBoundaryFinder>

namespace zavo {

/// Where the piece from start ends: after the last line's end, else at the last place where a line may break.
static qsizetype endOfPiece(const QString &text, qsizetype start, qsizetype longest)
{
    const qsizetype limit = start + longest;
    if (limit >= text.size())
        return text.size();
    const qsizetype lineEnd = QStringView(text).sliced(start, longest).lastIndexOf(u'\n');
    if (lineEnd >= 0)
        return start + lineEnd + 1;

    // The finders read only this piece and the character after it, so a long text costs them nothing more.
    const QString window = text.mid(start, longest + 1);
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, window);
    lineBreaks.setPosition(longest);
    if (lineBreaks.isAtBoundary())
        return limit;
    if (lineBreaks.toPreviousBoundary() > 0)
        return start + lineBreaks.position();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, window);
    characters.setPosition(longest);
    if (!characters.isAtBoundary() && characters.toPreviousBoundary() > 0)
        return start + characters.position();
    return limit;
}

QStringList TextPieces::split(const QString &text, qsizetype longest)
{
    QStringList pieces;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype end = endOfPiece(text, start, longest);
        pieces.append(text.sliced(start, end - start));
        start = end;
    }
    return pieces;
}

QStringList TextPieces::of(const QString &text)
{
    if (text.size() <= longest)
        return {text};
    QStringList pieces = split(text);
    for (qsizetype piece = 0; piece + 1 < pieces.size(); ++piece) {
        if (pieces[piece].endsWith(u'\n'))
            pieces[piece].chop(1);
    }
    return pieces;
}

} // namespace zavo
