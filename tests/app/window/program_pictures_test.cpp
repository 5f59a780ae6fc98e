/*
 * Checks that the splash picture is built in and gives the toast window its size, and that an
 * empty name or a file system path yields a null picture.
 */
#include "app/window/program_pictures.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "controls/support/resource_picture.h"
#include "controls/widgets/toast_form.h"

TEST(ProgramPictures, TheSplashIsBuiltInAndShownAtItsSize) {
  const QPixmap splash = LoadResourcePicture(kSplashPictureName);
  ASSERT_FALSE(splash.isNull());
  EXPECT_EQ(splash.size(), QSize(300, 200));
  ShowToastImage(10000, kSplashPictureName, nullptr);
  // The toast is reached through this global pointer, which the next checks dereference.
  ASSERT_NE(ToastForm, nullptr);
  EXPECT_EQ(ToastForm->Image()->pixmap().size(), QSize(300, 200));
  EXPECT_EQ(ToastForm->size(), QSize(300, 200));
  ToastForm->close();
}

TEST(ProgramPictures, NamesReachOnlyTheResources) {
  EXPECT_TRUE(LoadResourcePicture("").isNull());
  EXPECT_TRUE(LoadResourcePicture("/usr/share/pixmaps/debian-logo.png").isNull());
  EXPECT_TRUE(LoadResourcePicture("../../usr/share/pixmaps/debian-logo.png").isNull());
}
