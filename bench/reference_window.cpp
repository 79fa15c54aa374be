// SPDX-License-Identifier: MIT
// The yardstick for the program's start-up: a plain Qt window with the same kinds and number
// of controls as the main window (a menu bar with one item, seven labels, a picture area, four
// fields, three buttons) and a second, hidden window like the About window, and no logic at
// all. It quits as soon as the main window has been shown, as the probe does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);

  QWidget about;
  about.resize(461, 233);
  auto* memo = new QPlainTextEdit(QStringLiteral("O programu"), &about);
  memo->setGeometry(12, 16, 437, 169);
  (new QPushButton(QStringLiteral("Konec"), &about))->setGeometry(392, 192, 57, 25);

  QWidget window;
  window.setWindowTitle(QStringLiteral("Grafolin"));
  window.resize(786, 541);
  auto* menuBar = new QMenuBar(&window);
  menuBar->addAction(QStringLiteral("O programu"));
  for (int i = 0; i < 7; ++i)
    (new QLabel(QStringLiteral("Label %1").arg(i), &window))->setGeometry(8, 20 + 30 * i, 100, 13);
  (new QWidget(&window))->setGeometry(120, 72, 657, 441);
  for (int i = 0; i < 4; ++i)
    (new QLineEdit(QStringLiteral("2"), &window))->setGeometry(64, 56 + 32 * i, 41, 21);
  for (int i = 0; i < 3; ++i)
    (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(8, 360 + 56 * i, 81, 33);
  window.show();

  QTimer::singleShot(0, &application, [] { QCoreApplication::exit(0); });
  return application.exec();
}
