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

QStringList textsOf(const Extremes &extremes, const NumberFormat &format)
{
    QStringList texts{format.text(extremes.lowest), format.text(extremes.highest)};
    // Digits are equally wide, except that fonts move the ones of "11" together.
    for (QString &text : texts)
        text.replace(u'1', u'0');
    return texts;
}

/// Letters differ in width, so the text with the most of them need not be the widest.
QStringList textsWithMostLetters(const DataGridColumn &column, int rows)
{
    constexpr int candidates = 20;
    QStringList texts;
    texts.reserve(rows);
    for (int row = 0; row < rows; ++row)
        texts.append(rowText(column.text(row)));
    const int kept = std::min(rows, candidates);
    std::nth_element(texts.begin(), texts.begin() + kept, texts.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return texts.first(kept);
}

} // namespace

void DataGridModel::setContent(QList<DataGridColumn> columns, int rows)
{
    const bool keepsRows = rows == m_rows && rows > 0;
    if (!keepsRows)
        beginResetModel();
    m_columns = std::move(columns);
    m_rows = rows;
    if (keepsRows)
        emit dataChanged(index(0), index(rows - 1));
    else
        endResetModel();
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
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        if (m_columns[column].amount)
            amountColumns.append(column);
        else
            texts[column] = textsWithMostLetters(m_columns[column], m_rows);
    }
    // Row by row, since the amounts of a row lie together, and a stretch of rows a thread.
    const Stretches stretches(m_rows, 500);
    std::vector<std::vector<Extremes>> found(stretches.number, std::vector<Extremes>(amountColumns.size()));
    inParallel(stretches.number, [&](int stretch) {
        std::vector<Extremes> &extremes = found[stretch];
        for (auto row = int(stretches.first(stretch)); row < stretches.end(stretch); ++row) {
            for (qsizetype index = 0; index < amountColumns.size(); ++index)
                extremes[index].take(m_columns[amountColumns[index]].amount(row));
        }
    });
    for (qsizetype index = 0; index < amountColumns.size(); ++index) {
        for (int stretch = 1; stretch < stretches.number; ++stretch)
            found[0][index].take(found[stretch][index]);
        texts[amountColumns[index]] = textsOf(found[0][index], m_columns[amountColumns[index]].format);
    }
    return texts;
}

QVariant DataGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != CellsRole)
        return {};
    QStringList texts = cells(index.row());
    for (QString &text : texts)
        text = rowText(text);
    return texts;
}

} // namespace zavo
