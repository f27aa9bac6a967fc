#include <QCheckBox>

#include "core/reduction.h"
#include "output/worked_sight.h"
#include "tests/ui/form8_fixture.h"

namespace {

using CommandsTest = Form8Fixture;

std::vector<std::string> WorkedSightOf(const SightInputs& in) {
  SightWork work;
  work.Pi = ComputePi();
  PrintSurface surface;
  EXPECT_EQ(RunReduction(in, work), ReductionFault::None);
  DisplayMarovel(work, in, surface);
  return surface.Lines();
}

TEST_F(CommandsTest, CalculatePrintsTheWorkedSightOfTheEntries) {
  EnterReferenceSight();
  Click("cmdMarovel");
  ASSERT_FALSE(Printed().empty());
  EXPECT_EQ(Printed(), WorkedSightOf(form->Snapshot()));
  EXPECT_EQ(Printed().back(), "Longitude = 067°29.7'W");
}

}  // namespace

namespace {
TEST_F(CommandsTest, AltCCalculates) {
  EnterReferenceSight();
  Key(Qt::Key_C, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Printed().empty(); }));
  EXPECT_EQ(Printed(), WorkedSightOf(form->Snapshot()));
}
}
