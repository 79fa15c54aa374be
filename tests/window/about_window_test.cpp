// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "modal_watcher.h"
#include "platform/widgets/push_button.h"
#include "qt_printers.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

class AboutWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  void TearDown() override { form_.hide(); }

  // Chooses "O programu" and acts in the About window while it is shown.
  void OpenAbout(const std::function<void(TForm2&)>& act) {
    ModalWatcher watcher([&](QWidget* modal) {
      ASSERT_EQ(modal, &about_);
      ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
      act(about_);
    });
    form_.Oprogramu1->trigger();
    EXPECT_TRUE(watcher.Acted());
    EXPECT_FALSE(about_.isVisible());
  }

  TForm2 about_;
  TForm1 form_{about_};
};

TEST_F(AboutWindowTest, HoldsTheElevenLinesAndKeepsEditsBetweenOpenings) {
  OpenAbout([](TForm2& about) {
    const QStringList lines = about.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0],
              QString::fromUtf8("     Program vykresluje grafy mocninných funkcí pro kladná n. "));
    EXPECT_EQ(
        lines[6],
        QString::fromUtf8(
            "Mazání - možno začít vše od začátku včetně jiných mezí na  ose x, po zadání údajů "));
    EXPECT_EQ(lines[7], QString::fromUtf8("               stiskněte tlačítko Kreslení."));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(QApplication::focusWidget(), about.Memo1);
    EXPECT_FALSE(about.Memo1->textCursor().hasSelection());
    // Esc does nothing here; Enter in the memo starts a new line.
    QTest::keyClick(about.Memo1, Qt::Key_Escape);
    EXPECT_TRUE(about.isVisible());
    QTest::keyClicks(about.Memo1, "abc");
    QTest::keyClick(about.Memo1, Qt::Key_Return);
    EXPECT_TRUE(about.isVisible());
    QTest::mouseClick(about.Button1, Qt::LeftButton);
  });
  EXPECT_TRUE(form_.isVisible()) << "closing the About window does not end the program";

  OpenAbout([](TForm2& about) {
    EXPECT_EQ(QApplication::focusWidget(), about.Memo1) << "each opening starts in the memo";
    EXPECT_TRUE(about.Memo1->toPlainText().startsWith("abc\n"));
    // Enter presses "Konec" once the button has the focus.
    about.Button1->setFocus();
    QTest::keyClick(about.Button1, Qt::Key_Return);
  });
}

// Ctrl+V with nothing on the clipboard leaves the memo as it was. An X server's empty
// clipboard reads as data of no format at all, which the clipboard is given here.
TEST_F(AboutWindowTest, PasteFromAnEmptyClipboardInsertsNothing) {
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  OpenAbout([](TForm2& about) {
    const QString text = about.Memo1->toPlainText();
    QTest::keyClick(about.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(about.Memo1->toPlainText(), text);
    QTest::mouseClick(about.Button1, Qt::LeftButton);
  });
}

// Minimised, the window is still open: the main window stays blocked until it is closed, and
// restoring it leaves the focus where it was.
TEST_F(AboutWindowTest, MinimisedItStaysOpenWithItsOwnerAndKeepsItsFocus) {
  OpenAbout([&](TForm2& about) {
    EXPECT_EQ(about.windowHandle()->transientParent(), form_.windowHandle());
    about.Button1->setFocus(Qt::TabFocusReason);
    about.showMinimized();
    about.showNormal();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(QApplication::focusWidget(), about.Button1);
    EXPECT_EQ(QApplication::activeModalWidget(), &about);
    // Closed from the event loop, so the test sees whether it was still running.
    QTimer::singleShot(0, about.Button1,
                       [&about] { QTest::mouseClick(about.Button1, Qt::LeftButton); });
  });
}

}  // namespace
}  // namespace grafolin
