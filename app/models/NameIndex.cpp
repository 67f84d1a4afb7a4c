#include "app/models/NameIndex.h"

#include <QHash>

#include <string_view>

namespace zavo {

namespace {

constexpr char termStart = '\x1F';
constexpr char nameEnd = '\x1E';

QString withoutMarks(QString text)
{
    return text.replace(termStart, ' ').replace(nameEnd, ' ');
}

/// 0 for an empty text.
char32_t firstCodePoint(QStringView text)
{
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text.isEmpty() ? 0 : text[0].unicode();
}

QString textOf(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

NameIndex::NameIndex(const QList<ListedName> &names)
{
    indexLetters(names);
    indexTerms(names);
}

NameIndex::Positions NameIndex::withLetter(const QString &letter) const
{
    const char32_t initial = firstCodePoint(m_locale.toUpper(letter));
    Positions found;
    for (size_t position = 0; position < m_initials.size(); ++position) {
        if (m_initials[position] == initial)
            found.push_back(int(position));
    }
    return found;
}

NameIndex::Positions NameIndex::matching(const QString &query) const
{
    // Each term follows a termStart, and each name ends with a nameEnd. With them shown as | and #, "Ann Lee" (terms
    // "ann lee" and "c1") and "Joanna" ("joanna" and "c2") are
    //     |ann lee|c1#|joanna|c2#        and m_ends is {11, 22}.
    // The query "an" is found at 1, before m_ends[0], so in name 0; "|an" is found from the byte before it, so a
    // term starts with it. The search goes on from m_ends[0] and finds "an" at 15, in name 1, where no term starts
    // with it. So each name is found once, with the first of its hits. The empty query looks for | itself and finds
    // every name that has a term, as one that starts with it.
    const std::string asPrefix = termStart + folded(withoutMarks(query));
    const std::string_view wanted = std::string_view(asPrefix).substr(query.isEmpty() ? 0 : 1);
    const std::string_view terms = m_terms;

    Positions starting;
    Positions holding;
    size_t position = 0;
    for (size_t hit = terms.find(wanted); hit != terms.npos; hit = terms.find(wanted, m_ends[position])) {
        while (m_ends[position] <= hit)
            ++position;
        const size_t from = hit - (query.isEmpty() ? 0 : 1);
        const bool starts = terms.substr(from, m_ends[position] - from).find(asPrefix) != terms.npos;
        (starts ? starting : holding).push_back(int(position));
    }
    starting.insert(starting.end(), holding.begin(), holding.end());
    return starting;
}

void NameIndex::indexLetters(const QList<ListedName> &names)
{
    QHash<char32_t, char32_t> upperCase{{0, 0}};
    m_initials.reserve(size_t(names.size()));
    for (const ListedName &name : names) {
        const char32_t first = name.isFailure ? 0 : firstCodePoint(name.text);
        auto known = upperCase.find(first);
        if (known == upperCase.end()) {
            known = upperCase.insert(first, firstCodePoint(m_locale.toUpper(textOf(first))));
            m_letters.append(textOf(*known));
        }
        m_initials.push_back(*known);
    }
    m_letters.sort();
    m_letters.removeDuplicates();
}

void NameIndex::indexTerms(const QList<ListedName> &names)
{
    QString all;
    for (const ListedName &name : names) {
        for (const QString &term : name.terms) {
            if (!term.isEmpty())
                all.append(termStart).append(withoutMarks(term));
        }
        all.append(nameEnd);
    }
    m_terms = folded(all);

    m_ends.reserve(size_t(names.size()));
    for (size_t end = m_terms.find(nameEnd); end != m_terms.npos; end = m_terms.find(nameEnd, end + 1))
        m_ends.push_back(end);
}

std::string NameIndex::folded(const QString &text) const
{
    // A sigma's small form depends on whether it ends a word, and a query ends anywhere.
    return m_locale.toLower(text).replace(u'ς', u'σ').toStdString();
}

} // namespace zavo
