// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up: the same window written in plain Qt, with the
// same kinds and number of controls at their places, with their texts and fonts (a menu bar
// with one item, six labels, a picture area, four fields, three buttons) and a second,
// hidden window like the About window; no logic at all. It quits as soon as the main window
// has been shown, as the probe does. The texts and fonts are the window's own because shaping
// them is most of what any window with these controls spends before its first paint.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

QFont Face(int pixelSize, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);

  QWidget about;
  about.setFont(Face(11));
  about.resize(461, 233);
  Place(new QPlainTextEdit(
            QString::fromUtf8("     Program vykresluje grafy mocninných funkcí pro kladná n. \n"
                              "     Meze na ose x  je nutno volit symetricky, meze na ose y se "
                              "dopočítávají automaticky. \n\nVolby:\n\n"
                              "Kreslení - po zadání všech údajů se vykreslí graf.\n"
                              "Mazání - možno začít vše od začátku včetně jiných mezí na  ose "
                              "x, po zadání údajů \n"
                              "               stiskněte tlačítko Kreslení.\n"
                              "Konec - ukončení aplikace.\n\n"),
            &about),
        12, 16, 437, 169);
  Place(new QPushButton(QStringLiteral("Konec"), &about), 392, 192, 57, 25);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Grafolin"));
  window.setFont(Face(11));
  window.resize(786, 541);
  (new QMenuBar(&window))->addAction(QStringLiteral("O programu"));
  const struct {
    const char* text;
    int left, top, width, height;
  } labels[] = {
      {"Zadejte n", 8, 78, 45, 13},
      {"Graf mocninné funkce y=a*x^n, kde n je přirozené číslo.", 248, 28, 405, 20},
      {"Xmin", 8, 142, 23, 13},
      {"Xmax", 8, 173, 26, 13},
      {"Pro správné zobrazení os je třeba dvojice mezí Xmin, Xmax  zadávat symetricky "
       "vzhledem k počátku soustavy souřadnic 0. ",
       160, 60, 584, 13},
      {"Zadejte a", 8, 110, 45, 13},
  };
  for (const auto& label : labels) {
    Place(new QLabel(QString::fromUtf8(label.text), &window), label.left, label.top, label.width,
          label.height);
  }
  window.findChildren<QLabel*>().at(1)->setFont(Face(16));
  Place(new QWidget(&window), 120, 92, 657, 441);
  const char* fields[] = {"2", "1", "-3", "3"};
  for (int i = 0; i < 4; ++i)
    Place(new QLineEdit(QString::fromLatin1(fields[i]), &window), 64, 76 + 32 * i, 41, 21);
  const char* buttons[] = {"Kreslení", "Mazání", "Konec"};
  for (int i = 0; i < 3; ++i) {
    Place(new QPushButton(QString::fromUtf8(buttons[i]), &window), 8, 380 + 56 * i, 81, 33)
        ->setFont(Face(13, true));
  }
  window.show();

  QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
  return application.exec();
}
