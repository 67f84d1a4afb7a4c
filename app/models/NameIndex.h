#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zavo {

/// What a name list knows of one of its records.
struct ListedName
{
    QString text;      ///< Shown in the row. Its first character is the row's letter.
    QStringList terms; ///< What a search looks at. An empty term matches nothing, not even an empty search.
    QString dotColour;
    QString textColour;
    bool isFailure = false; ///< A row that says why there are no names gives the letters nothing.
};

/// Finds names by letter and by search text, whatever their case under the regional settings.
/// All case is folded as it is built, so that a search is one scan through a few blocks of bytes. Outside the few
/// languages with case rules of their own, that is done a character at a time, which is many times faster, and a long
/// list is folded in stretches on several threads at once.
class NameIndex
{
public:
    using Positions = std::vector<int>;

    NameIndex() = default;
    explicit NameIndex(const QList<ListedName> &names);

    /// The first characters of the names, in upper case, by character code.
    const QStringList &letters() const { return m_letters; }
    Positions withLetter(const QString &letter) const;
    /// Those with a term that starts with the query, then those that hold it elsewhere.
    Positions matching(const QString &query) const;

    /// The folded terms of the names from `first` on, each name's ending with a mark.
    struct Stretch
    {
        struct Free
        {
            void operator()(char *bytes) const { std::free(bytes); }
        };

        std::string_view terms() const { return {bytes.get(), size}; }

        int first = 0;
        std::unique_ptr<char, Free> bytes;
        size_t size = 0;
        std::vector<size_t> ends; ///< Where each name's terms end.
        std::vector<char32_t> initials;
    };

private:
    void indexWithOwnCaseRules(const QList<ListedName> &names);
    std::string folded(const QString &text) const;

    QLocale m_locale;
    QStringList m_letters;
    std::vector<Stretch> m_stretches;
};

} // namespace zavo
