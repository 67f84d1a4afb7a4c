#include "service/Resources/Lang.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace zavo::test {

TEST(LangTest, KeysAndTextsKeepTheirBlanksAndLineBreaks)
{
    EXPECT_EQ(Lang::Open_(), "Open");
    EXPECT_EQ(Lang::Warning_(), "Warning ");
    EXPECT_EQ(Lang::Warning(), "Warning");
    EXPECT_EQ(Lang::Country_not_chosenrn(), "Country not chosen.\r\n");
    EXPECT_TRUE(Lang::ResourceManager().GetString("ok", Lang::Culture).isNull());
}

} // namespace zavo::test
