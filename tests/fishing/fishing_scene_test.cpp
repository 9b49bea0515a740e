// The fishing game through its real scene against the content service.
#include <gtest/gtest.h>

#include "tests/fishing/fishing_service_fixture.h"

namespace {

using namespace fishing_test;

class FishingSceneTest : public FishingServiceTest {};

TEST_F(FishingSceneTest, AutoplayGameRunsFromTheDealToTheResult) {
  Open(true);
  ASSERT_TRUE(Until([] { return Table() && Table()->centerDeckCardList.size() == 3; }, 10)) << LastToast();
  Shot("fishing_deal");
  ASSERT_TRUE(Until([] { return ResultShown(); }, 3000)) << LastToast();
  Shot("fishing_result");
}

}  // namespace
