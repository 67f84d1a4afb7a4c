#pragma once

#include "sandbox/core/Call.h"
#include "sandbox/handlers/Side.h"

#include <QList>
#include <QString>

namespace zavo::sandbox {

/// The client picks a row's background by the sort order, and its text colour by the code's first letter.
struct ItemClass
{
    int sortOrder;
    QString code;
};

struct Item
{
    int type; ///< As on the customer side.
    QString text;
    QString related;
    QString relatedName;
};

/// The items of one rule. The client folds them under the header, if the section has one.
struct Section
{
    ItemClass itemClass;
    int headerType = 0;
    QString header;
    QList<Item> items;
};

/// The made-up analysis of a customer or a product, in the order shown.
QList<Section> analyse(const Side &side, const Call &call, const QString &code);

} // namespace zavo::sandbox
