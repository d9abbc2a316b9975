/*
 * Boots the game in a test harness and checks that it reaches the main scene, both at first start
 * and after a restart.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

TEST(Boot, BootSceneGivesWayToTheMainScene) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  EXPECT_EQ(h.Engine().Scenes().GetActiveScene()->name(), "MainSceneNewDesign");
  // A null lookup shows the boot scene is gone, not merely inactive.
  EXPECT_EQ(h.Engine().Scenes().GetSceneByName("BootScene"), nullptr);
}

TEST(Boot, RestartBootsAgainOnTheSameFolder) {
  testsupport::GameHarness h;
  ASSERT_TRUE(h.BootToMain());
  h.Play(5);
  ASSERT_TRUE(h.Restart());
  EXPECT_TRUE(h.IsInMainScene());
}

}  // namespace
