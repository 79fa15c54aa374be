// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "modal_watcher.h"
#include "platform/widgets/application.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace grafolin {
namespace {

// The environment a user starts the program in: unset where no value is given.
struct Environment {
  const char* lcAll = nullptr;
  const char* language = nullptr;
};

// What the window shows in that environment.
struct LanguageCase {
  const char* name;
  Environment environment;
  const char* drawButton;
  const char* aboutButton;
  const char* rejection;
  const char* okButton;
  // Qt's file dialog, as the window's save dialog shows it.
  const char* fileDialogLookIn;
  // An arithmetic fault's box: the platform's English under the design's Czech, as designed.
  const char* overflowBox;
};

const LanguageCase kCases[] = {
    {"Czech",
     {.lcAll = "cs_CZ.UTF-8"},
     "Kreslení",
     "Konec",
     "Chybně zadaný údaj a",
     "OK",
     "Hledat v:",
     "Floating point overflow."},
    // The C locale is the design too, and gettext ignores LANGUAGE under it.
    {"C",
     {.lcAll = "C.UTF-8"},
     "Kreslení",
     "Konec",
     "Chybně zadaný údaj a",
     "OK",
     "Hledat v:",
     "Floating point overflow."},
    {"POSIXWithLanguageEnglish",
     {.lcAll = "POSIX", .language = "en"},
     "Kreslení",
     "Konec",
     "Chybně zadaný údaj a",
     "OK",
     "Hledat v:",
     "Floating point overflow."},
    {"English",
     {.lcAll = "en_US.UTF-8"},
     "Draw",
     "Close",
     "Invalid value of a",
     "OK",
     "Look in:",
     "Floating point overflow."},
    // The first language of LANGUAGE that has a catalogue: French has none here.
    {"FrenchThenEnglish",
     {.lcAll = "C.UTF-8", .language = "fr:en"},
     "Draw",
     "Close",
     "Invalid value of a",
     "OK",
     "Look in:",
     "Floating point overflow."},
    // Slovak, a translation like English, with Qt's Slovak dialogs.
    {"Slovak",
     {.lcAll = "en_US.UTF-8", .language = "sk"},
     "Kreslenie",
     "Zavrieť",
     "Chybne zadaný údaj a",
     "OK",
     "Hľadať v:",
     "Pretečenie v pohyblivej rádovej čiarke."},
    // A reader whose only language has no catalogue gets the design's Czech.
    {"FrenchOnly",
     {.lcAll = "en_US.UTF-8", .language = "fr"},
     "Kreslení",
     "Konec",
     "Chybně zadaný údaj a",
     "OK",
     "Hledat v:",
     "Floating point overflow."},
    // The pupils' languages, each with Qt's dialogs in it.
    {"Ukrainian",
     {.lcAll = "en_US.UTF-8", .language = "uk"},
     "Креслити",
     "Закрити",
     "Неправильно введене значення a",
     "OK",
     "Перегляд в:",
     "Переповнення під час обчислень з рухомою комою."},
    {"Polish",
     {.lcAll = "en_US.UTF-8", .language = "pl"},
     "Rysuj",
     "Zamknij",
     "Błędnie podana wartość a",
     "OK",
     "Szukaj w:",
     "Przepełnienie zmiennoprzecinkowe."},
    {"Hungarian",
     {.lcAll = "en_US.UTF-8", .language = "hu"},
     "Rajzolás",
     "Bezárás",
     "Hibásan megadott érték: a",
     "OK",
     "Keresés itt:",
     "Lebegőpontos túlcsordulás."},
    {"German",
     {.lcAll = "en_US.UTF-8", .language = "de"},
     "Zeichnen",
     "Schließen",
     "Ungültiger Wert für a",
     "OK",
     "Suchen in:",
     "Gleitkommaüberlauf."},
    {"CzechBeforeEnglish",
     {.lcAll = "en_US.UTF-8", .language = "cs:en"},
     "Kreslení",
     "Konec",
     "Chybně zadaný údaj a",
     "OK",
     "Hledat v:",
     "Floating point overflow."},
};

void SetOrUnset(const char* name, const char* value) {
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

class LanguageTest : public testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    SetOrUnset("LC_ALL", GetParam().environment.lcAll);
    SetOrUnset("LANGUAGE", GetParam().environment.language);
    Application::FollowLanguage();
  }

  // The other tests run in the C locale that CTest gives them.
  void TearDown() override {
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    Application::FollowLanguage();
  }
};

// The box a click opened: its text and buttons; it is closed with its first button.
struct SeenBox {
  QString text;
  QStringList buttons;
};

SeenBox BoxAfterClick(QWidget* button) {
  SeenBox seen;
  ModalWatcher watcher([&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return modal->close(), void();
    seen.text = box->text();
    for (QAbstractButton* shown : box->buttons()) seen.buttons << shown->text();
    box->buttons().front()->click();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(watcher.Acted()) << "no box opened";
  return seen;
}

TEST_P(LanguageTest, WindowsBoxesAndQtDialogsSpeakTheLanguagePicked) {
  const LanguageCase& expected = GetParam();
  TForm2 Form2;
  TForm1 Form1(Form2);
  Form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
  EXPECT_EQ(Form1.Button1->text(), QString::fromUtf8(expected.drawButton));
  EXPECT_EQ(Form2.Button1->text(), QString::fromUtf8(expected.aboutButton));

  Form1.Edit2->setText(QStringLiteral("0"));
  const SeenBox rejection = BoxAfterClick(Form1.Button1);
  EXPECT_EQ(rejection.text, QString::fromUtf8(expected.rejection));
  EXPECT_EQ(rejection.buttons, QStringList{QString::fromUtf8(expected.okButton)});

  Form1.Edit2->setText(QStringLiteral("1e5000"));
  EXPECT_EQ(BoxAfterClick(Form1.Button1).text, QString::fromUtf8(expected.overflowBox));

  // Qt's own translation, loaded for the same language: its file dialog's labels.
  QFileDialog dialog(&Form1);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  ASSERT_NE(lookIn, nullptr);
  EXPECT_EQ(lookIn->text(), QString::fromUtf8(expected.fileDialogLookIn));
  Form1.hide();
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace grafolin
