/*
 * Holds a grid's columns as functions of a row and calls them when texts are asked for. New
 * content either signals changed data or resets the rows, and then announces the columns. To find
 * the texts that decide a column's width, stretches of rows are scanned in parallel; amounts are
 * compared as numbers and only their extremes formatted, while texts are compared by length.
 */
#include "app/models/DataGridModel.h"

#include "app/models/RowText.h"
#include "service/transport/Background.h"

#include <algorithm>
#include <vector>

namespace zavo {
namespace {

struct Extremes
{
    Decimal lowest;
    Decimal highest;

    void take(const Decimal &amount)
    {
        // An amount that raises the highest is not also tried as the lowest, and only a negative
        // one can become the lowest: after 5, 8 and -3 the two are 8 and -3.
        if (amount > highest)
            highest = amount;
        else if (amount.sign() < 0 && amount < lowest)
            lowest = amount;
    }

    void take(const Extremes &other)
    {
        take(other.highest);
        take(other.lowest);
    }
};

// Both ends are needed, as a minus sign can make the lowest the longer text: -100 against 900.
QStringList textsOf(const Extremes &extremes, const NumberFormat &format)
{
    QStringList texts{format.text(extremes.lowest), format.text(extremes.highest)};
    // Digits are equally wide, except that fonts move the ones of "11" together.
    for (QString &text : texts)
        text.replace(u'1', u'0');
    return texts;
}

/// Letters differ in width, so the text with the most of them need not be the widest: a few of the longest are kept.
QStringList withMostLetters(QStringList texts)
{
    constexpr qsizetype candidates = 20;
    const qsizetype kept = std::min(texts.size(), candidates);
    // Brings the longest texts to the front, in no set order. With 20 or fewer, the middle
    // iterator is the end and all are kept.
    std::nth_element(texts.begin(), texts.begin() + kept, texts.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    texts.resize(kept);
    return texts;
}

/// What a stretch of rows holds at its extremes.
struct Found
{
    std::vector<Extremes> amounts;
    std::vector<QStringList> texts;
};

} // namespace

void DataGridModel::setContent(QList<DataGridColumn> columns, int rows)
{
    // Without rows there is no index to report as changed, so going from 0 rows to 0 is a reset
    // too.
    const bool keepsRows = rows == m_rows && rows > 0;
    if (!keepsRows)
        beginResetModel();
    m_columns = std::move(columns);
    m_rows = rows;
    if (keepsRows)
        emit dataChanged(index(0), index(rows - 1));
    else
        endResetModel();
    // Comes last, since a listener reads the new columns and rows to measure them.
    emit columnsChanged();
}

QStringList DataGridModel::cells(int row) const
{
    QStringList texts;
    for (const DataGridColumn &column : m_columns)
        texts.append(column.amount ? column.format.text(column.amount(row)) : column.text(row));
    return texts;
}

QList<QStringList> DataGridModel::longestTexts() const
{
    QList<QStringList> texts(m_columns.size());
    QList<qsizetype> amountColumns;
    QList<qsizetype> textColumns;
    for (qsizetype column = 0; column < m_columns.size(); ++column)
        (m_columns[column].amount ? amountColumns : textColumns).append(column);
    // Row by row, since the amounts of a row lie together, and a stretch of rows a thread.
    const Stretches stretches(m_rows, 500);
    // Sized before the threads start, so that each stretch fills its own entry without a lock.
    std::vector<Found> found(stretches.number, Found{std::vector<Extremes>(amountColumns.size()),
                                                     std::vector<QStringList>(textColumns.size())});
    inParallel(stretches.number, [&](int stretch) {
        Found &own = found[stretch];
        const auto first = int(stretches.first(stretch));
        const auto end = int(stretches.end(stretch));
        for (int row = first; row < end; ++row) {
            for (qsizetype index = 0; index < amountColumns.size(); ++index)
                own.amounts[index].take(m_columns[amountColumns[index]].amount(row));
        }
        for (qsizetype index = 0; index < textColumns.size(); ++index) {
            QStringList candidates;
            candidates.reserve(end - first);
            for (int row = first; row < end; ++row)
                candidates.append(rowText(m_columns[textColumns[index]].text(row)));
            // Each stretch keeps its own 20 longest, so the 20 longest overall are among them:
            // four stretches leave at most 80 to choose from.
            own.texts[index] = withMostLetters(std::move(candidates));
        }
    });
    for (qsizetype index = 0; index < amountColumns.size(); ++index) {
        for (int stretch = 1; stretch < stretches.number; ++stretch)
            found[0].amounts[index].take(found[stretch].amounts[index]);
        texts[amountColumns[index]] = textsOf(found[0].amounts[index], m_columns[amountColumns[index]].format);
    }
    for (qsizetype index = 0; index < textColumns.size(); ++index) {
        QStringList candidates;
        for (const Found &stretch : found)
            candidates.append(stretch.texts[index]);
        texts[textColumns[index]] = withMostLetters(std::move(candidates));
    }
    return texts;
}

QVariant DataGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != CellsRole)
        return {};
    QStringList texts = cells(index.row());
    // Texts pass through rowText here as in longestTexts, so they are shown as they were measured.
    for (QString &text : texts)
        text = rowText(text);
    return texts;
}

} // namespace zavo
