// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>

#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {

// The main window shown and active, with the fields' defaults drawn by a click on "Kreslení";
// a popup a test leaves open is closed before the window hides, so the next test starts clean.
class DrawnWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The picture as a screen reader hears it.
  QString Heard(QAccessible::Text kind) const;

  TForm2 about_;
  TForm1 form_{about_};
};

}  // namespace grafolin
