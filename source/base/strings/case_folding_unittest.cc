#include "base/strings/case_folding.h"

#include <gtest/gtest.h>

namespace base {

namespace {

TEST(CaseFoldingTest, FoldsAlikeInEveryScript)
{
    EXPECT_EQ(CaseFolding::fold("ALICE"), "alice");
    EXPECT_EQ(CaseFolding::fold(QString::fromUtf8("Straße")), CaseFolding::fold("STRASSE"));
    EXPECT_EQ(CaseFolding::fold(QString::fromUtf8("ПРИВЕТ")), QString::fromUtf8("привет"));
    EXPECT_EQ(CaseFolding::fold("#123"), "#123");
    EXPECT_EQ(CaseFolding::fold(""), "");
}

} // namespace

} // namespace base
