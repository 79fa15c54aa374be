// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>
#include <random>

class QMenu;
class QWidget;
class QWindow;

namespace grafolin {

class TForm1;
class TForm2;
class ValueTableWindow;

// A restless pupil at the keyboard and the mouse: a seeded stream of keys, clicks, pastes,
// minimisings, resizes, locale changes, explore mode, the picture's menu and the table of
// values thrown at whichever of the program's windows are on the screen, through Qt's
// window-system entry points, so that modality, focus and shortcuts treat them as they treat
// real input. Every event and every state first reached is printed
// on standard output at once, which is also the sign of life the soak's supervisor watches
// for; every few seconds the program must show that a field still takes a key.
class RandomUser : public QObject {
 public:
  RandomUser(TForm1& Form1, TForm2& Form2, std::uint64_t seed, int seconds);

  void Start();

 private:
  // One event, then the next is scheduled. The next is scheduled first, as an event may open
  // a modal box whose own loop must keep the stream going.
  void Step();
  void Act();
  void NoteStates();
  // Whether the window in front still answers: a key typed into one of its fields shows.
  void CheckAnswers();

  void TypeKeys(QWindow* window);
  void PressKey(QWindow* window);
  void TypeNumber(QWindow* window);
  void Paste(QWindow* window);
  void ClickControl(QWidget* window);
  void ClickAnywhere(QWidget* window);
  void MinimiseOrRestore(QWidget* window);
  void Resize(QWidget* window);
  void CloseBox(QWidget* window);
  void ChangeLocale();
  // The picture's own features: explore mode and its keys and pointer, the picture's menu with
  // its play and table items, and the table of values' window.
  void UsePicture(QWidget* window);
  void DrawKnownGraph();
  void ChooseMenuItem(QMenu* menu);
  void Explore();
  std::optional<QPoint> PointOnPicture();
  void UseValueTables(ValueTableWindow* tables);
  // Why the field did not show a key typed into it, if it did not.
  std::optional<QString> FieldRefusesKey(QWidget* field, QWidget* window);

  QWidget* FrontWindow() const;
  QWidget* AnyWindow();
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  void Log(const QString& what);
  // A sign of life between the keys of one event: each key must be answered in time.
  void Answered();
  void Reached(const QString& fullState);
  [[noreturn]] void Fail(const QString& why);

  TForm1& Form1_;
  TForm2& Form2_;
  std::mt19937_64 random_;
  int seconds_;
  QElapsedTimer clock_;
  qint64 lastCheck_ = 0;
  long events_ = 0;
  // The event loop level of the event being sent, -1 when none is.
  int busyLevel_ = -1;
  QSet<QString> reached_;
};

}  // namespace grafolin
