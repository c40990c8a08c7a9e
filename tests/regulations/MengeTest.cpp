// Tests of the set type and the set relations.
#include <gtest/gtest.h>

#include "regulations/Datenstrom.h"
#include "regulations/Menge.h"

namespace ziru {
namespace {

TEST(MengeTest, EinfuegenTrimmtUndVermeidetDoppelte) {
  Menge m;
  m.Einfuegen(" D ");
  m.Einfuegen("D");
  EXPECT_EQ(m.Ausgeben(), ",D,");
  EXPECT_TRUE(m.Enthalten("D "));
  EXPECT_FALSE(m.Enthalten("d"));
}

}  // namespace
}  // namespace ziru
