/*
 * Opens customer and product pages against served items and works with the rows of whichever page
 * is showing. A test usually calls serve first, then an open method, which returns once the page
 * has settled. The row helpers ask for the grid's name at each call, so the same steps run on both
 * pages.
 */
#pragma once

#include "tests/app/Views/editors/EditorTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zavo::test {

/// For the analysis tab of the customer and product pages, and what opens from it.
struct ItemsTest : EditorTest
{
    static inline const QString customer = "Alder & Finch Café";
    static inline const QString product = "Espresso Beans 250 g";

    // Without a value for isProspect the app is left to decide. The name is the same for every id,
    // so titles do not tell two customers apart.
    void openCustomer(const QString &id = "C0001", std::optional<bool> isProspect = {})
    {
        await(app->openCustomer(id, customer, isProspect));
        settle();
    }

    void openProduct()
    {
        await(app->openProduct("P001", product));
        settle();
    }

    /// Makes the service give these items for every customer and product.
    void serve(const QList<ZAVOStrings> &items, int hiddenCount = 0)
    {
        // The count of hidden items travels in a second table beside the items. Pages that are
        // already open keep what they have read until they read again.
        QJsonArray table;
        for (const ZAVOStrings &item : items) {
            table.append(QJsonObject{{"opptype", item.Opptype},
                                     {"sortorder", item.SortOrder},
                                     {"description", item.Description},
                                     {"BackColour", item.BackColour},
                                     {"TextColour", item.TextColour},
                                     {"Oppclass", item.OppClass},
                                     {"prelated", item.Prelated},
                                     {"crelated", item.CRelated},
                                     {"Cname", item.RelatedName}});
        }
        const QJsonObject reply{{"Table", table}, {"Table1", QJsonArray{QJsonObject{{"Except", hiddenCount}}}}};
        for (const Endpoint read : {GET(4), GET(34)})
            service.answer(read, QJsonDocument(reply).toJson());
    }

    // Falls back to the customer's grid when the product's is not shown, even if neither is
    // visible.
    QString grid() { return isShown("ProdZAVOgrid") ? "ProdZAVOgrid" : "ZAVOgrid"; }
    QStringList items() { return rows(grid()); }
    void tap(const QString &text) { click(row(grid(), text)); }
    void act(const QString &caption) { click(row("ActionView", caption)); }
    QString iconOf(const QString &name) { return item(name)->property("icon").toString(); }

    void choose(const QString &text, const QString &command)
    {
        rightClick(row(grid(), text));
        pick(command);
    }

    // Waits for what leaving sets off, such as saving a note. While a reply is held, tests call
    // goBack alone.
    void leave()
    {
        goBack();
        settle();
    }
};

} // namespace zavo::test
