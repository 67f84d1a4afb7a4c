#include "app/models/NameIndex.h"

#include "service/transport/Background.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

#ifdef __SSE2__
/// Eight characters in small letters where they are capitals, with a mask of two bits for each that is not printable.
struct Folded8
{
    explicit Folded8(__m128i read)
    {
        const auto each = [](char16_t unit) { return _mm_set1_epi16(short(unit)); };
        // As signed numbers, the printable characters are those from 0x20 to 0x7F, and no others.
        const __m128i plain = _mm_and_si128(_mm_cmpgt_epi16(read, each(0x1F)), _mm_cmplt_epi16(read, each(0x80)));
        const __m128i capital =
            _mm_and_si128(_mm_cmpgt_epi16(read, each(u'A' - 1)), _mm_cmplt_epi16(read, each(u'Z' + 1)));
        bytes = _mm_packus_epi16(_mm_add_epi16(read, _mm_and_si128(capital, each(32))), _mm_setzero_si128());
        others = unsigned(~_mm_movemask_epi8(plain) & 0xFFFF);
    }

    /// The first that is not printable, or 8.
    qsizetype firstOther() const { return others ? std::countr_zero(others) / 2 : 8; }

    __m128i bytes;
    unsigned others;
};
#endif

/// Writes the longest start of the text that is printable ASCII, in small letters, and gives its length. It goes eight
/// characters at a time with no branch a character, the last eight overlapping those before. It may write past what it
/// gives, but not past the text's length.
qsizetype writeSmallAscii(char *out, QStringView text)
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
#ifdef __SSE2__
    const auto load = [](const char16_t *from) { return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(from)); };
    if (size >= 8) {
        for (qsizetype done = 0;; done += 8) {
            const qsizetype at = std::min(done, size - 8);
            const Folded8 block(_mm_loadu_si128(reinterpret_cast<const __m128i *>(units + at)));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + at), block.bytes);
            if (block.others)
                return at + block.firstOther();
            if (at == size - 8)
                return size;
        }
    }
    if (size >= 4) {
        // The first four and the last four, which may overlap.
        const Folded8 block(_mm_unpacklo_epi64(load(units), load(units + size - 4)));
        const auto first = quint32(_mm_cvtsi128_si32(block.bytes));
        const auto last = quint32(_mm_cvtsi128_si32(_mm_srli_si128(block.bytes, 4)));
        std::memcpy(out, &first, 4);
        std::memcpy(out + size - 4, &last, 4);
        const qsizetype other = block.firstOther();
        return other < 4 ? other : other == 8 ? size : size - 8 + other;
    }
#endif
    qsizetype done = 0;
    for (; done < size && isPlainAscii(units[done]); ++done)
        out[done] = smallAscii(units[done]);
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

/// A sigma's small form depends on whether it ends a word, and a query ends anywhere.
std::string folded(const QLocale &locale, const QString &text)
{
    return locale.toLower(text).replace(u'ς', u'σ').toStdString();
}

/// The upper case of first characters, learnt as they come.
class Initials
{
public:
    explicit Initials(const QLocale &locale)
        : m_locale(locale)
    {
    }

    char32_t of(const ListedName &name)
    {
        const char32_t first = name.isFailure ? 0 : firstCodePoint(name.text);
        if (first < m_ascii.size() && m_ascii[first] != 0)
            return m_ascii[first];
        auto known = m_others.find(first);
        if (known == m_others.end()) {
            known = m_others.insert(first, firstCodePoint(m_locale.toUpper(textOf(first))));
            m_letters.append(textOf(*known));
        }
        if (first < m_ascii.size())
            m_ascii[first] = *known;
        return *known;
    }

    /// Each that was met, once but in no order.
    const QStringList &letters() const { return m_letters; }

private:
    const QLocale &m_locale;
    QHash<char32_t, char32_t> m_others{{0, 0}};
    std::array<char32_t, 128> m_ascii{}; ///< The most common, looked up faster.
    QStringList m_letters;
};

/// Writes the term in small letters, with the marks as spaces, and gives where it ends: at most three bytes a
/// character, as a UTF-16 character becomes up to three bytes of UTF-8 and a pair of them four. Gives nothing for half
/// of a pair that fell apart.
std::optional<char *> writeFolded(char *out, QStringView term)
{
    for (qsizetype at = 0; at < term.size();) {
        const qsizetype plain = writeSmallAscii(out, term.sliced(at));
        out += plain;
        at += plain;
        if (at == term.size())
            break;

        char32_t codePoint = term[at++].unicode();
        if (QChar::isHighSurrogate(codePoint) && at < term.size() && term[at].isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(char16_t(codePoint), term[at++].unicode());
        if (QChar::isSurrogate(codePoint))
            return std::nullopt;
        if (codePoint == U'İ') {
            // The one letter whose small form is two characters.
            out = writeUtf8(writeUtf8(out, U'i'), U'\u0307');
            continue;
        }
        const char32_t small = QChar::toLower(codePoint);
        out = writeUtf8(out, codePoint == termStart || codePoint == nameEnd ? U' ' : small == U'ς' ? U'σ' : small);
    }
    return out;
}

/// Each name's texts lie apart in memory, so most of the time would go to waiting for them to be read. This asks for
/// the texts of a name a few ahead, and for where they lie a few more ahead.
void prefetchAhead(const QList<ListedName> &names, qsizetype at, qsizetype end)
{
    constexpr qsizetype textsAhead = 4;
    constexpr qsizetype listsAhead = 2 * textsAhead;
    if (at + listsAhead < end)
        __builtin_prefetch(names[at + listsAhead].terms.constData());
    if (at + textsAhead < end) {
        for (const QString &term : names[at + textsAhead].terms)
            __builtin_prefetch(term.constData());
    }
}

/// Keeps what the bytes held, as far as the new size.
void resize(std::unique_ptr<char, NameIndex::Stretch::Free> &bytes, size_t size)
{
    auto *resized = static_cast<char *>(std::realloc(bytes.get(), std::max<size_t>(size, 1)));
    if (!resized)
        throw std::bad_alloc();
    static_cast<void>(bytes.release());
    bytes.reset(resized);
}

/// Folds the terms of the names from `first` to `end`, and learns their initials, in one pass through their memory.
NameIndex::Stretch indexStretch(const QLocale &locale, const QList<ListedName> &names, qsizetype first, qsizetype end,
                                QStringList &letters)
{
    NameIndex::Stretch stretch{int(first)};
    stretch.initials.reserve(size_t(end - first));
    stretch.ends.reserve(size_t(end - first));
    // Room for the common length of a name, grown where a name needs more than is left.
    size_t room = 32 * size_t(end - first) + 64;
    resize(stretch.bytes, room);
    char *out = stretch.bytes.get();
    const auto makeRoom = [&](size_t needed) {
        const auto used = size_t(out - stretch.bytes.get());
        if (used + needed <= room)
            return;
        room = std::max(2 * room, used + needed);
        resize(stretch.bytes, room);
        out = stretch.bytes.get() + used;
    };

    Initials upperCase(locale);
    for (qsizetype at = first; at < end; ++at) {
        prefetchAhead(names, at, end);
        const ListedName &name = names[at];
        stretch.initials.push_back(upperCase.of(name));
        for (const QString &term : name.terms) {
            if (term.isEmpty())
                continue;
            // The mark, at most three bytes a character, and the end of the name.
            makeRoom(2 + 3 * size_t(term.size()));
            *out++ = termStart;
            if (const auto written = writeFolded(out, term)) {
                out = *written;
            } else {
                const std::string slow = folded(locale, withoutMarks(term));
                out = std::copy(slow.begin(), slow.end(), out);
            }
        }
        makeRoom(1);
        stretch.ends.push_back(size_t(out - stretch.bytes.get()));
        *out++ = nameEnd;
    }
    letters = upperCase.letters();
    stretch.size = size_t(out - stretch.bytes.get());
    // Shrinking gives the rest back without moving what was written.
    resize(stretch.bytes, stretch.size);
    return stretch;
}

/// Enough names that handing them to another thread is worth it, and few enough that the threads that wake late still
/// find some left.
constexpr qsizetype namesAStretch = 2048;

} // namespace

NameIndex::NameIndex(const QList<ListedName> &names)
{
    if (hasOwnCaseRules(m_locale)) {
        indexWithOwnCaseRules(names);
        return;
    }

    const Stretches stretches(names.size(), namesAStretch);
    m_stretches.resize(size_t(stretches.number));
    std::vector<QStringList> letters(static_cast<size_t>(stretches.number));
    inParallel(stretches.number, [&](int number) {
        m_stretches[size_t(number)] =
            indexStretch(m_locale, names, stretches.first(number), stretches.end(number), letters[size_t(number)]);
    });

    for (const QStringList &some : letters)
        m_letters += some;
    m_letters.sort();
    m_letters.removeDuplicates();
}

NameIndex::Positions NameIndex::withLetter(const QString &letter) const
{
    const char32_t initial = firstCodePoint(m_locale.toUpper(letter));
    Positions found;
    for (const Stretch &stretch : m_stretches) {
        for (size_t position = 0; position < stretch.initials.size(); ++position) {
            if (stretch.initials[position] == initial)
                found.push_back(stretch.first + int(position));
        }
    }
    return found;
}

NameIndex::Positions NameIndex::matching(const QString &query) const
{
    // Each term follows a termStart, and each name ends with a nameEnd. With them shown as | and #, "Ann Lee" (terms
    // "ann lee" and "c1") and "Joanna" ("joanna" and "c2") are
    //     |ann lee|c1#|joanna|c2#        and the ends are {11, 22}.
    // The query "an" is found at 1, before ends[0], so in name 0; "|an" is found from the byte before it, so a term
    // starts with it. The search goes on from ends[0] and finds "an" at 15, in name 1, where no term starts with it.
    // So each name is found once, with the first of its hits. The empty query looks for | itself and finds every name
    // that has a term, as one that starts with it. Each stretch of names is searched so in its turn.
    const std::string asPrefix = termStart + folded(withoutMarks(query));
    const std::string_view wanted = std::string_view(asPrefix).substr(query.isEmpty() ? 0 : 1);

    Positions starting;
    Positions holding;
    for (const Stretch &stretch : m_stretches) {
        const std::string_view terms = stretch.terms();
        const std::vector<size_t> &ends = stretch.ends;
        size_t position = 0;
        for (size_t hit = terms.find(wanted); hit != terms.npos; hit = terms.find(wanted, ends[position])) {
            while (ends[position] <= hit)
                ++position;
            const size_t from = hit - (query.isEmpty() ? 0 : 1);
            const bool starts = terms.substr(from, ends[position] - from).find(asPrefix) != terms.npos;
            (starts ? starting : holding).push_back(stretch.first + int(position));
        }
    }
    starting.insert(starting.end(), holding.begin(), holding.end());
    return starting;
}

void NameIndex::indexWithOwnCaseRules(const QList<ListedName> &names)
{
    Stretch &stretch = m_stretches.emplace_back();
    Initials initials(m_locale);
    stretch.initials.reserve(size_t(names.size()));
    for (const ListedName &name : names)
        stretch.initials.push_back(initials.of(name));
    m_letters = initials.letters();
    m_letters.sort();
    m_letters.removeDuplicates();

    QString all;
    for (const ListedName &name : names) {
        for (const QString &term : name.terms) {
            if (!term.isEmpty())
                all.append(termStart).append(withoutMarks(term));
        }
        all.append(nameEnd);
    }
    const std::string terms = folded(all);
    resize(stretch.bytes, terms.size());
    stretch.size = terms.size();
    std::copy(terms.begin(), terms.end(), stretch.bytes.get());
    for (size_t end = terms.find(nameEnd); end != terms.npos; end = terms.find(nameEnd, end + 1))
        stretch.ends.push_back(end);
}

std::string NameIndex::folded(const QString &text) const
{
    return zavo::folded(m_locale, text);
}

} // namespace zavo
