#include "app/models/DataGridModel.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

TEST(DataGridModel, FindsTheWidestAmountsWhereverTheyStandInALongGrid)
{
    // The rows are looked through a stretch at a time: the extremes stand in different stretches.
    const auto amountAt = [](int row) {
        if (row == 1100)
            return *Decimal::parse("-12345.6");
        return row == 700 ? Decimal(98765) : Decimal(row % 7);
    };
    DataGridModel model;
    model.setContent({{.caption = "Name", .text = [](int row) { return QString(row == 1500 ? "Longest" : "Short"); }},
                      {.caption = "Amount", .amount = amountAt, .format = NumberFormat("N2", QLocale("en_US"))}},
                     1600);

    const QList<QStringList> texts = model.longestTexts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains("Longest"));
    EXPECT_EQ(texts[1], QStringList({"-02,345.60", "98,765.00"}));
}

} // namespace zavo::test
