#pragma once

#include <QList>
#include <QString>

namespace zavo {

/// An item of a customer's or product's four-way analysis.
struct ZAVOStrings
{
    QString Description;
    qint64 Opptype = 0;
    qint64 SortOrder = 0;
    QString OppClass;
    QString BackColour;
    QString TextColour;
    QString Prelated; ///< The related product's code; on a note row, the note's id.
    QString CRelated;
    QString RelatedName;
};

/// What one read of the analysis items gave.
struct Analysis
{
    QList<ZAVOStrings> items;
    int hiddenCount = 0;
};

/// An action offered for an analysis item.
struct ActionItem
{
    int ActionID = 0;
    int ActionType = 0;
    QString ActionIcon;
    QString Description;
    QString CustID; ///< The id the action works on: the subject's, or a product's or a customer's it relates to.
    QString ProdID;
    QString CName;
    QString ActionSummary;
    QString BackColour;
};

} // namespace zavo
