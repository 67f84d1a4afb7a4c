#include "app/models/NameIndex.h"

#include <QHash>

#include <algorithm>
#include <array>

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

/// Whether the locale's small letters follow rules of its own, such as the Turkish dotless i.
bool hasOwnCaseRules(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    return language == QLocale::Turkish || language == QLocale::Azerbaijani || language == QLocale::Lithuanian;
}

bool isPlainAscii(char16_t unit)
{
    return unit >= 0x20 && unit < 0x80;
}

char smallAscii(char16_t unit)
{
    return char(unit >= u'A' && unit <= u'Z' ? unit + 32 : unit);
}

/// Writes the longest start of the text that is printable ASCII, in small letters, and gives its length. It goes a
/// block at a time with no branch a character, which the compiler turns into a few vector instructions. It may write
/// past what it gives.
qsizetype writeSmallAscii(char *out, QStringView text)
{
    constexpr qsizetype block = 8;
    qsizetype done = 0;
    for (; done + block <= text.size(); done += block) {
        bool plain = true;
        for (qsizetype at = done; at < done + block; ++at) {
            plain &= isPlainAscii(text[at].unicode());
            out[at] = smallAscii(text[at].unicode());
        }
        if (!plain)
            break;
    }
    for (; done < text.size() && isPlainAscii(text[done].unicode()); ++done)
        out[done] = smallAscii(text[done].unicode());
    return done;
}

char *writeUtf8(char *out, char32_t codePoint)
{
    static constexpr unsigned char leadingBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    *out++ = char(leadingBits[following] | codePoint >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        *out++ = char(0x80 | (codePoint >> shift & 0x3F));
    return out;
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
    std::array<char32_t, 128> asciiUpperCase{}; ///< The most common of the above, looked up faster.
    const auto upperCaseOf = [&](char32_t first) {
        if (first < asciiUpperCase.size() && asciiUpperCase[first] != 0)
            return asciiUpperCase[first];
        auto known = upperCase.find(first);
        if (known == upperCase.end()) {
            known = upperCase.insert(first, firstCodePoint(m_locale.toUpper(textOf(first))));
            m_letters.append(textOf(*known));
        }
        if (first < asciiUpperCase.size())
            asciiUpperCase[first] = *known;
        return *known;
    };

    m_initials.reserve(size_t(names.size()));
    for (const ListedName &name : names)
        m_initials.push_back(upperCaseOf(name.isFailure ? 0 : firstCodePoint(name.text)));
    m_letters.sort();
    m_letters.removeDuplicates();
}

void NameIndex::indexTerms(const QList<ListedName> &names)
{
    if (hasOwnCaseRules(m_locale)) {
        QString all;
        for (const ListedName &name : names) {
            for (const QString &term : name.terms) {
                if (!term.isEmpty())
                    all.append(termStart).append(withoutMarks(term));
            }
            all.append(nameEnd);
        }
        m_terms = folded(all);
    } else {
        qsizetype length = 0;
        for (const ListedName &name : names) {
            for (const QString &term : name.terms)
                length += term.size() + 1;
        }
        m_terms.reserve(size_t(length + names.size()) * 11 / 10);
        for (const ListedName &name : names) {
            for (const QString &term : name.terms) {
                if (!term.isEmpty()) {
                    m_terms += termStart;
                    appendFolded(term);
                }
            }
            m_terms += nameEnd;
        }
    }

    m_ends.reserve(size_t(names.size()));
    for (size_t end = m_terms.find(nameEnd); end != m_terms.npos; end = m_terms.find(nameEnd, end + 1))
        m_ends.push_back(end);
}

void NameIndex::appendFolded(QStringView term)
{
    const size_t start = m_terms.size();
    // A UTF-16 character becomes up to three bytes of UTF-8, and a pair of them four.
    m_terms.resize(start + 3 * size_t(term.size()));
    char *out = m_terms.data() + start;
    for (qsizetype at = 0; at < term.size();) {
        const qsizetype plain = writeSmallAscii(out, term.sliced(at));
        out += plain;
        at += plain;
        if (at == term.size())
            break;

        char32_t codePoint = term[at++].unicode();
        if (QChar::isHighSurrogate(codePoint) && at < term.size() && term[at].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(char16_t(codePoint), term[at++].unicode());
        if (QChar::isSurrogate(codePoint)) {
            // Half of a pair that fell apart: rare enough for the slow way.
            m_terms.resize(start);
            m_terms += folded(withoutMarks(term.toString()));
            return;
        }
        if (codePoint == U'İ') {
            // The one letter whose small form is two characters.
            out = writeUtf8(writeUtf8(out, U'i'), U'\u0307');
            continue;
        }
        const char32_t small = QChar::toLower(codePoint);
        out = writeUtf8(out, codePoint == termStart || codePoint == nameEnd ? U' ' : small == U'ς' ? U'σ' : small);
    }
    m_terms.resize(size_t(out - m_terms.data()));
}

std::string NameIndex::folded(const QString &text) const
{
    // A sigma's small form depends on whether it ends a word, and a query ends anywhere.
    return m_locale.toLower(text).replace(u'ς', u'σ').toStdString();
}

} // namespace zavo
