// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/catalogue/catalogue.h"

namespace grafolin {
namespace {

TEST(FillInTest, PutsEachValueWhereTheTranslationNumbersIt) {
  struct Case {
    const char* pattern;
    const char* filled;
  };
  const Case cases[] = {
      {"group %1: %2", "group one: two"},
      // A translation may need the values in another order.
      {"%2 before %1", "two before one"},
      // A number no value has, and a per cent sign that numbers nothing, stay as written.
      {"%3 and 100% and %", "%3 and 100% and %"},
      {"%1%1", "oneone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillIn(c.pattern, {"one", "two"}), c.filled);
  }
}

// A catalogue that knows one text, as a language's catalogue knows its own.
const char* OneTextCatalogue(const char* text) {
  if (std::strcmp(text, NC_("button", "Konec")) == 0) return "Close";
  if (std::strcmp(text, "Kreslení") == 0) return "Draw";
  return text;
}

TEST(TrTest, ShowsTheTranslationOrTheDesignsTextWithoutItsContext) {
  EXPECT_STREQ(Tr("Kreslení"), "Kreslení");
  EXPECT_STREQ(Tr(NC_("button", "Konec")), "Konec");
  SetTranslator(OneTextCatalogue);
  EXPECT_STREQ(Tr("Kreslení"), "Draw");
  EXPECT_STREQ(Tr(NC_("button", "Konec")), "Close");
  EXPECT_STREQ(Tr(NC_("menu", "Konec")), "Konec");
  EXPECT_EQ(Tr(std::string_view("Mazání")), "Mazání");
  SetTranslator(nullptr);
}

}  // namespace
}  // namespace grafolin
