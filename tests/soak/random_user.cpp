// SPDX-License-Identifier: MIT
#include "random_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/number_text/decimal_separator.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/value_table_window.h"

namespace grafolin {

namespace {

// What a pupil types: the fields' own characters and a few that do not belong there.
const char kTypedCharacters[] = "0123456789012345678901234567890+-.,$xXeE aAbBfFnNyYoO*/#";

// Whole numbers that the fields read, some near the ends of their ranges, some beyond.
const char* const kNumbers[] = {"2",
                                "1",
                                "-3",
                                "3",
                                "0",
                                "-1",
                                "0.5",
                                "-0.5",
                                "10",
                                "100",
                                "1e10",
                                "1e-10",
                                "1e4000",
                                "-1e4000",
                                "1e-4940",
                                "$7FFFFFFF",
                                "0x1F",
                                "x1F",
                                "$",
                                "2147483647",
                                "2147483648",
                                "-0",
                                ".5",
                                "5.",
                                "  7",
                                "7  ",
                                "1,5",
                                "-1e-4951",
                                "1.18973149535723176502e+4932",
                                "1E2"};

// One keystroke the soak can send. The three tables below are drawn from uniformly, so an entry's
// share is one over its table's length, and adding an entry makes its neighbours rarer.
struct NamedKey {
  // Goes to the log only; what is sent comes from key and modifiers, so the two must be kept in
  // step by hand.
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Drawn by PressKey for whichever window it is given. Qt reports Shift+Tab as Key_Backtab with
// Shift still set, hence that pair. Return and the keypad's Enter are separate keys in Qt, so both
// are listed.
const NamedKey kKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},       {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},  {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},   {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"Alt+O", Qt::Key_O, Qt::AltModifier},      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier}, {"Ctrl+P", Qt::Key_P, Qt::ControlModifier},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier}, {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier}, {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},       {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},   {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},     {"Y", Qt::Key_Y, Qt::NoModifier},
    {"N", Qt::Key_N, Qt::NoModifier},           {"Alt+Y", Qt::Key_Y, Qt::AltModifier},
    {"Alt+N", Qt::Key_N, Qt::AltModifier},      {"F1", Qt::Key_F1, Qt::NoModifier},
    {"Menu", Qt::Key_Menu, Qt::NoModifier},
};

// The keys explore mode answers, and a few it leaves to the window.
const NamedKey kExploreKeys[] = {
    {"Left", Qt::Key_Left, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::NoModifier},
    {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},
    {"H", Qt::Key_H, Qt::NoModifier},
    {"Shift+H", Qt::Key_H, Qt::ShiftModifier},
    {"Space", Qt::Key_Space, Qt::NoModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},
    {"F2", Qt::Key_F2, Qt::NoModifier},
    {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
};

// What a pupil does in the table of values' window.
const NamedKey kTableKeys[] = {
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier},      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    {"Escape", Qt::Key_Escape, Qt::NoModifier},      {"Down", Qt::Key_Down, Qt::NoModifier},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier}, {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Right", Qt::Key_Right, Qt::NoModifier},        {"Tab", Qt::Key_Tab, Qt::NoModifier},
    {"End", Qt::Key_End, Qt::ControlModifier},       {"Enter", Qt::Key_Return, Qt::NoModifier},
};

// Graphs every field reads, for a pupil who types what the teacher wrote up.
const char* const kKnownGraphs[][4] = {
    {"2", "1", "-3", "3"},         {"3", "0.5", "-3", "3"},   {"0", "-2", "-1", "1"},
    {"5", "-0.25", "-2.5", "2.5"}, {"1", "100", "-10", "10"}, {"4", "1e-3", "-0.1", "0.1"},
};

// ChangeLocale puts one of these into LC_ALL. The first writes decimals with a point, the Czech
// one with a comma, which NoteStates then looks for through DecimalSeparator().
const char* const kLocales[] = {"C.UTF-8", "cs_CZ.UTF-8"};

// Names a widget for the log by its object name, or by its class name if it has none, followed by
// the title of its top-level window. Null is accepted and gives "nothing", which FieldRefusesKey
// needs, since there may be no focus, popup, modal window or mouse grabber.
QString Describe(const QWidget* widget) {
  if (!widget) return QStringLiteral("nothing");
  QString name = widget->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
  return name + QStringLiteral(" \"") + widget->window()->windowTitle() + QLatin1Char('"');
}

// The window a box asks for, if it asks for one: the save and print dialogs' questions have
// theirs, the sound's and the Draw's boxes the main window.
const QWidget* DialogOf(const QMessageBox* box) {
  // A box without a parent gives null. qobject_cast passes null through, so NoteStates then falls
  // to its plain "message" case.
  return box->parentWidget() ? box->parentWidget()->window() : nullptr;
}

// The result never exceeds 60 characters: a text of 61 keeps its first 57 and gets three dots.
// Reached also uses it to form its keys, so two long states that agree in their first 57
// characters count as one.
QString Shortened(const QString& text) {
  return text.size() <= 60 ? text : text.left(57) + QStringLiteral("...");
}

}  // namespace

// Both forms are used by reference and have to outlive this object. Nothing happens until Start is
// called.
RandomUser::RandomUser(TForm1& Form1, TForm2& Form2, std::uint64_t seed, int seconds)
    : Form1_(Form1), Form2_(Form2), random_(seed), seconds_(seconds) {}

// Needs a running event loop afterwards, as the steps themselves are timer events.
void RandomUser::Start() {
  // Started before anything is logged, because Log prints the elapsed time and Step measures the
  // run's length with it.
  clock_.start();
  const QScreen* screen = Form1_.screen();
  // The scale relative to 96 dpi, to three significant digits: a pixel ratio of 1 at 144 dpi gives
  // 1.5, and a ratio of 2 at 96 dpi gives 2.
  Reached(QStringLiteral("density %1")
              .arg(Form1_.devicePixelRatioF() * Form1_.logicalDpiY() / 96.0, 0, 'g', 3));
  Log(QStringLiteral("started on %1 at %2 dpi")
          .arg(screen ? screen->name() : QStringLiteral("no screen"))
          .arg(Form1_.logicalDpiY()));
  // A zero delay still goes through the event loop, so Start returns before the first step runs.
  QTimer::singleShot(0, this, &RandomUser::Step);
}

// One turn of the soak: set the timer for the next turn, note what is on screen, then either check
// that the program answers or do one random thing. The turns go on inside modal boxes too, which
// is how a box that an action opened gets used and closed.
void RandomUser::Step() {
  // The LL makes the product 64 bits wide, so a long run in seconds does not overflow an int when
  // turned into milliseconds.
  if (clock_.elapsed() >= seconds_ * 1000LL) {
    Log(QStringLiteral("time is up"));
    // Status 0 marks a run that reached its end, while Fail leaves with 2. No new timer has been
    // set at this point, so the chain of steps stops here.
    QCoreApplication::exit(0);
    return;
  }
  // Set before acting, not after: an action that opens a modal box does not return until the box
  // closes, and only a timer already pending can reach into the box's loop and close it.
  QTimer::singleShot(Below(30), this, &RandomUser::Step);
  // QTest lets Qt process what is pending after each key and click it sends, and so runs this
  // timer inside an event: only a modal box's own loop, one level deeper, may start the next.
  const int level = QThread::currentThread()->loopLevel();
  // With a step busy at level 1, a timer fired from QTest's event processing still sees level 1
  // and returns here, while one fired in a box's loop sees level 2 and goes on. The returning step
  // has already set the next timer, so the chain is not broken.
  if (level <= busyLevel_) return;
  // The outer level is kept on the stack and put back at the end. Were it left at 2 after a box
  // closed, each later step at level 1 would be turned away.
  const int outer = std::exchange(busyLevel_, level);
  // Before the action, so that it sees what the previous one led to.
  NoteStates();
  // At least two seconds lie between checks, and a check takes the place of that turn's action.
  if (clock_.elapsed() - lastCheck_ >= 2000) {
    // Updated before the check, so a step in a nested loop does not start another at once.
    lastCheck_ = clock_.elapsed();
    CheckAnswers();
  } else {
    Act();
  }
  // Reached only when the action has returned, which for one that opened a box means after the box
  // has closed.
  busyLevel_ = outer;
}

// The window that would get the input: an open popup takes it before a modal window, and a modal
// window blocks the others. The main window stands in when the application has no active window,
// so the result is never null.
QWidget* RandomUser::FrontWindow() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return &Form1_;
}

// Any visible window, blocked or not: a pupil clicks what they see.
QWidget* RandomUser::AnyWindow() {
  // Hidden top-level widgets are left out, and so are those without a native window, since QTest's
  // events here are sent to a QWindow.
  QWidgetList windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowHandle()) windows.append(widget);
  }
  if (windows.isEmpty()) return &Form1_;
  return windows[Below(static_cast<int>(windows.size()))];
}

// Picks a window, one time in five any visible one, and then an action by weight. The limits are
// cumulative: TypeKeys has 300 of 1150 chances, PressKey the next 260, and so on, so a new action
// means shifting the limits after it.
void RandomUser::Act() {
  QWidget* window = Below(5) == 0 ? AnyWindow() : FrontWindow();
  // The actions below use the handle unchecked; this test is what lets them.
  if (!window->windowHandle()) return;
  QWindow* handle = window->windowHandle();
  const int choice = Below(1150);
  // Tested first because the list below ends in a fall-through: 975 to 999 bring the main window
  // back, and 1000 to 1149 would end there as well.
  if (choice >= 1000) return UsePicture(window);
  if (choice < 300) return TypeKeys(handle);
  if (choice < 560) return PressKey(handle);
  if (choice < 640) return TypeNumber(handle);
  if (choice < 800) return ClickControl(window);
  if (choice < 850) return ClickAnywhere(window);
  if (choice < 870) return Paste(handle);
  if (choice < 900) return MinimiseOrRestore(window);
  if (choice < 940) return Resize(window);
  if (choice < 960) return CloseBox(window);
  if (choice < 975) return ChangeLocale();
  // Now and then the pupil comes back to the main window, as one does after a box.
  Log(QStringLiteral("restore and activate the main window"));
  Form1_.showNormal();
  Form1_.activateWindow();
}

// Types one to six characters, one key at a time, into whatever has the focus in the window.
// Taking one from sizeof leaves out the string's closing NUL. Of the 56 characters 31 are digits,
// so over half of what is typed could belong to a number.
void RandomUser::TypeKeys(QWindow* window) {
  QString text;
  for (int count = 1 + Below(6); count > 0; --count)
    text += QLatin1Char(kTypedCharacters[Below(sizeof kTypedCharacters - 1)]);
  // Logged before the keys go out, so if the program hangs or crashes on one of them, the last
  // line tells what was being typed.
  Log(QStringLiteral("type \"%1\" into %2").arg(text, window->title()));
  for (QChar c : text) {
    QTest::keyClick(window, c.toLatin1());
    // After each key rather than after the whole text, so one slow key is told apart from several
    // ordinary ones.
    Answered();
  }
}

// Sends a single key. If it opens a modal box, keyClick does not return until that box closes, and
// the steps go on in the box's loop meanwhile.
void RandomUser::PressKey(QWindow* window) {
  const NamedKey& key = kKeys[Below(std::size(kKeys))];
  Log(QStringLiteral("key %1 in %2").arg(QLatin1String(key.name), window->title()));
  QTest::keyClick(window, key.key, key.modifiers);
}

// A number typed over the whole text of the focused field.
void RandomUser::TypeNumber(QWindow* window) {
  const QString number = QString::fromUtf8(kNumbers[Below(std::size(kNumbers))]);
  Log(QStringLiteral("select all and type \"%1\" into %2").arg(number, window->title()));
  // Selects the old text, so the first character typed replaces it and the rest follow.
  QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
  for (QChar c : number) {
    QTest::keyClick(window, c.toLatin1());
    Answered();
  }
}

// Long texts from the clipboard, from 16 characters to a megabyte: numbers with up to a million
// zeros, or rubbish. Qt's line edit lays its whole text out again at every key, about a second
// for a megabyte under the sanitizers on a busy machine (two megabytes took it past the 5
// seconds this soak allows an answer), so big pastes are the rarer ones.
void RandomUser::Paste(QWindow* window) {
  // The length is a power of two. Three times in four the exponent is 4 to 17, at most 131072
  // characters; otherwise it is 4 to 20, up to 1048576. The full megabyte thus comes up once in 4
  // * 17 = 68 pastes.
  const int length = 1 << (4 + (Below(4) == 0 ? Below(17) : Below(14)));
  QString text;
  switch (Below(3)) {
    case 0:
      text = QStringLiteral("1") + QString(length, QLatin1Char('0'));
      break;
    case 1:
      text = QStringLiteral("0.") + QString(length, QLatin1Char('0')) + QStringLiteral("1");
      break;
    default:
      text.reserve(length);
      for (int i = 0; i < length; ++i)
        text += QLatin1Char(kTypedCharacters[Below(sizeof kTypedCharacters - 1)]);
  }
  // Gives the true size but only a shortened text, or one line of the log could run to a megabyte.
  Log(QStringLiteral("paste %1 characters \"%2\" into %3")
          .arg(text.size())
          .arg(Shortened(text), window->title()));
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
  // Only the largest exponent, 20, gets here.
  if (length >= 1 << 20) Reached(QStringLiteral("a megabyte pasted"));
}

// A click somewhere on one of the window's controls: its buttons, fields, menu bar items.
void RandomUser::ClickControl(QWidget* window) {
  QList<QWidget*> controls;
  // The search goes through all levels of children, so controls inside panels and group boxes are
  // found too.
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->isVisible() &&
        (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
         qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QMenuBar*>(child)))
      controls.append(child);
  }
  if (controls.isEmpty()) return ClickAnywhere(window);
  QWidget* control = controls[Below(static_cast<int>(controls.size()))];
  QRect area = control->rect();
  // Most of a menu bar can be empty, so the click is kept to its first entry.
  if (auto* menuBar = qobject_cast<QMenuBar*>(control); menuBar && !menuBar->actions().isEmpty())
    area = menuBar->actionGeometry(menuBar->actions().first());
  // The max keeps the range at one or more for a control of zero width or height, where the offset
  // is then 0.
  const QPoint at =
      area.topLeft() + QPoint(Below(std::max(1, area.width())), Below(std::max(1, area.height())));
  // QTest takes positions in the coordinates of the window that receives the event, not of the
  // control.
  const QPoint inWindow = control->mapTo(window, at);
  // Resize can leave a window too small for its controls, and a click outside it would not reach
  // the control that the log names.
  if (!window->rect().contains(inWindow)) {
    Log(QStringLiteral("click %1, out of view").arg(Describe(control)));
    return;
  }
  // Mostly the left button; the right one opens a field's menu, the middle one pastes X's
  // selection.
  const int kind = Below(20);
  const Qt::MouseButton button = kind < 2   ? Qt::RightButton
                                 : kind < 3 ? Qt::MiddleButton
                                            : Qt::LeftButton;
  // These two values have already chosen the left button above, so the double click below can name
  // it outright.
  const bool twice = kind >= 18;
  Log(QStringLiteral("%1 %2 at %3,%4 (%5,%6 in the window)")
          .arg(twice                        ? "double-click"
               : button == Qt::RightButton  ? "right-click"
               : button == Qt::MiddleButton ? "middle-click"
                                            : "click",
               Describe(control))
          .arg(at.x())
          .arg(at.y())
          .arg(inWindow.x())
          .arg(inWindow.y()));
  QWindow* handle = window->windowHandle();
  if (twice)
    QTest::mouseDClick(handle, Qt::LeftButton, {}, inWindow);
  else
    QTest::mouseClick(handle, button, {}, inWindow);
}

// Clicks a random point with the left button, whether or not a control lies there. The window must
// have a native handle, which Act has checked.
void RandomUser::ClickAnywhere(QWidget* window) {
  const QPoint at(Below(std::max(1, window->width())), Below(std::max(1, window->height())));
  Log(QStringLiteral("click %1 at %2,%3").arg(window->windowTitle()).arg(at.x()).arg(at.y()));
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

// A minimised window is brought back; any other is maximised one time in four and minimised
// otherwise. A minimised main window or About window is also restored by CheckAnswers, so the soak
// does not stay stuck with it hidden.
void RandomUser::MinimiseOrRestore(QWidget* window) {
  if (window->isMinimized()) {
    Log(QStringLiteral("restore %1").arg(window->windowTitle()));
    window->showNormal();
  } else if (Below(4) == 0) {
    Log(QStringLiteral("maximise %1").arg(window->windowTitle()));
    window->showMaximized();
  } else {
    Log(QStringLiteral("minimise %1").arg(window->windowTitle()));
    window->showMinimized();
  }
}

// Asks for 20 to 1419 by 20 to 1019 pixels; Qt holds the result within the window's own minimum
// and maximum. Small sizes push controls out of view, which is why the clicking methods test their
// points first.
void RandomUser::Resize(QWidget* window) {
  const QSize size(20 + Below(1400), 20 + Below(1000));
  Log(QStringLiteral("resize %1 to %2x%3")
          .arg(window->windowTitle())
          .arg(size.width())
          .arg(size.height()));
  window->resize(size);
}

// The window manager's close (the close box, Alt+F4), which it does not pass on to a window
// a modal one blocks.
void RandomUser::CloseBox(QWidget* window) {
  const QWidget* modal = QApplication::activeModalWidget();
  // The modal window itself may be closed; only the others are held back.
  if (modal && modal != window) {
    Log(QStringLiteral("close box of %1, blocked").arg(window->windowTitle()));
    return;
  }
  Log(QStringLiteral("close box of %1").arg(window->windowTitle()));
  // The widget gets an ordinary close event and may refuse it or ask first. If it asks with a
  // modal box, this call returns only once the box is answered.
  window->windowHandle()->close();
}

// The desktop announces a new locale: the environment a newly started program would see
// changes, and every window hears of it.
void RandomUser::ChangeLocale() {
  const char* locale = kLocales[Below(std::size(kLocales))];
  Log(QStringLiteral("locale change to %1").arg(QLatin1String(locale)));
  // Set before the event is sent, so that a handler that looks at the environment finds the new
  // value.
  qputenv("LC_ALL", locale);
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack;
  // postEvent would need one from the heap.
  QCoreApplication::sendEvent(qApp, &change);
}

// A share of the events for the picture's features, which a pupil reaches only through F2,
// the picture's menu and the keys they open up, rarely by chance.
void RandomUser::UsePicture(QWidget* window) {
  // An open menu comes first, whichever window Act picked, because it holds the input until it is
  // closed.
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
    return ChooseMenuItem(menu);
  if (ValueTableWindow* tables = Form1_.ValueTables(); tables && window == tables)
    return UseValueTables(tables);
  // In any other window, such as a dialog, this share of the turns becomes an ordinary random key.
  if (window != &Form1_) return PressKey(window->windowHandle());
  // Focus on the picture is what counts as explore mode, here and in NoteStates.
  if (Form1_.obrazek->hasFocus()) return Explore();
  QWindow* handle = Form1_.windowHandle();
  const int kind = Below(10);
  // Without a graph there is nothing to explore, so one is drawn whatever the number. With a graph
  // the ten chances are: three to draw anew, three for F2, two for a right click and two for
  // Shift+F10.
  if (kind < 3 || !Form1_.obrazek->ShowsDrawing()) return DrawKnownGraph();
  if (kind < 6) {
    Log(QStringLiteral("key F2 in %1").arg(handle->title()));
    return QTest::keyClick(handle, Qt::Key_F2);
  }
  if (kind < 8) {
    const std::optional<QPoint> at = PointOnPicture();
    if (!at) return Log(QStringLiteral("right-click the picture, out of view"));
    Log(QStringLiteral("right-click the picture at %1,%2").arg(at->x()).arg(at->y()));
    return QTest::mouseClick(handle, Qt::RightButton, {}, *at);
  }
  Log(QStringLiteral("key Shift+F10 in %1").arg(handle->title()));
  QTest::keyClick(handle, Qt::Key_F10, Qt::ShiftModifier);
}

// Each field clicked, its text selected and typed over, then "Kreslení".
void RandomUser::DrawKnownGraph() {
  const auto& texts = kKnownGraphs[Below(std::size(kKnownGraphs))];
  Log(QStringLiteral("draw %1 %2 %3 %4").arg(texts[0], texts[1], texts[2], texts[3]));
  QWindow* handle = Form1_.windowHandle();
  // The order matches the columns of kKnownGraphs: for the first row 2 goes into Edit1, 1 into
  // Edit2, -3 into Edit4 and 3 into Edit5.
  const QWidget* fields[] = {Form1_.Edit1, Form1_.Edit2, Form1_.Edit4, Form1_.Edit5};
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const QPoint centre = fields[i]->mapTo(&Form1_, fields[i]->rect().center());
    // Gives up at the first hidden field; those before it keep what was typed, and the button is
    // not pressed.
    if (!Form1_.rect().contains(centre)) return Log(QStringLiteral("draw: a field is out of view"));
    // The click gives the field the focus, without which Ctrl+A and the text would go to some
    // other widget.
    QTest::mouseClick(handle, Qt::LeftButton, {}, centre);
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    for (const char* c = texts[i]; *c; ++c) QTest::keyClick(handle, *c);
    Answered();
  }
  const QPoint button = Form1_.Button1->mapTo(&Form1_, Form1_.Button1->rect().center());
  if (!Form1_.rect().contains(button))
    return Log(QStringLiteral("draw: the button is out of view"));
  QTest::mouseClick(handle, Qt::LeftButton, {}, button);
}

// One of the menu's items clicked, as a pupil picks "Přehrát graf" or "Tabulka hodnot".
void RandomUser::ChooseMenuItem(QMenu* menu) {
  QList<QAction*> items;
  for (QAction* action : menu->actions()) {
    // Disabled items stay in the list, so a click may land on one of them.
    if (action->isVisible() && !action->isSeparator()) items.append(action);
  }
  if (items.isEmpty()) return PressKey(menu->windowHandle());
  QAction* item = items[Below(static_cast<int>(items.size()))];
  const QRect area = menu->actionGeometry(item);
  // An item can lie outside the visible part of the menu; a key is sent instead, so the turn still
  // does something.
  if (!menu->rect().contains(area.center())) return PressKey(menu->windowHandle());
  // Logged first, since the click may run the item's action before it returns.
  Log(QStringLiteral("choose \"%1\" from the menu").arg(item->text()));
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, area.center());
}

// In explore mode: the marker's keys, H and Space, and a click or a drag on the picture.
void RandomUser::Explore() {
  QWindow* handle = Form1_.windowHandle();
  // One turn in five is H or Space, three are a key from kExploreKeys and one uses the mouse.
  // Plain H comes to 1/5 * 2/3 + 3/5 * 1/18, or one turn in six.
  const int kind = Below(5);
  if (kind == 0) {
    const bool play = Below(3) > 0;
    Log(QStringLiteral("explore: key %1").arg(play ? "H" : "Space"));
    return QTest::keyClick(handle, play ? Qt::Key_H : Qt::Key_Space);
  }
  if (kind < 4) {
    const NamedKey& key = kExploreKeys[Below(std::size(kExploreKeys))];
    Log(QStringLiteral("explore: key %1").arg(QLatin1String(key.name)));
    return QTest::keyClick(handle, key.key, key.modifiers);
  }
  const std::optional<QPoint> from = PointOnPicture();
  const std::optional<QPoint> to = PointOnPicture();
  // Both points are needed even for the plain click, so a partly hidden picture gets fewer mouse
  // actions.
  if (!from || !to) return Log(QStringLiteral("explore: the picture is out of view"));
  if (Below(2) == 0) {
    Log(QStringLiteral("explore: click the picture at %1,%2").arg(from->x()).arg(from->y()));
    return QTest::mouseClick(handle, Qt::LeftButton, {}, *from);
  }
  Log(QStringLiteral("explore: drag on the picture from %1,%2 to %3,%4")
          .arg(from->x())
          .arg(from->y())
          .arg(to->x())
          .arg(to->y()));
  // The moves come between press and release, the first to the midpoint, so the picture sees a
  // movement with the button held. Without the release the button would stay down for the actions
  // that follow.
  QTest::mousePress(handle, Qt::LeftButton, {}, *from);
  QTest::mouseMove(handle, (*from + *to) / 2);
  QTest::mouseMove(handle, *to);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, *to);
}

// A point of the picture in the main window's coordinates, unless the window hides it.
std::optional<QPoint> RandomUser::PointOnPicture() {
  // A new random point at each call: with the picture partly outside the window, one call may give
  // a point and the next none.
  const QRect picture = Form1_.obrazek->rect();
  const QPoint at = Form1_.obrazek->mapTo(
      &Form1_, QPoint(Below(std::max(1, picture.width())), Below(std::max(1, picture.height()))));
  if (!Form1_.rect().contains(at)) return std::nullopt;
  return at;
}

// The table of values' window: its keys, and a click on one of its cells.
void RandomUser::UseValueTables(ValueTableWindow* tables) {
  QWindow* handle = tables->windowHandle();
  QList<QTableWidget*> views;
  for (QTableWidget* view : tables->findChildren<QTableWidget*>()) {
    // Views without rows are left out, since there would be no cell to pick.
    if (view->isVisible() && view->rowCount() > 0) views.append(view);
  }
  if (views.isEmpty() || Below(3) > 0) {
    const NamedKey& key = kTableKeys[Below(std::size(kTableKeys))];
    Log(QStringLiteral("table: key %1").arg(QLatin1String(key.name)));
    QTest::keyClick(handle, key.key, key.modifiers);
    // The state counts as reached only if the clipboard then holds just what the window says it
    // copied; pressing the keys is not enough.
    if (key.key == Qt::Key_C && key.modifiers == Qt::ControlModifier &&
        QGuiApplication::clipboard()->text() == tables->CopiedText())
      Reached(QStringLiteral("table copied"));
    return;
  }
  QTableWidget* view = views[Below(static_cast<int>(views.size()))];
  // Picks any row and one of the first two columns. The rectangle is in the viewport's
  // coordinates, so the viewport, not the view, does the mapping below.
  const QRect cell = view->visualItemRect(view->item(Below(view->rowCount()), Below(2)));
  const QPoint at = view->viewport()->mapTo(tables, cell.center());
  // A row scrolled far enough away has its rectangle outside the window.
  if (!tables->rect().contains(at)) return Log(QStringLiteral("table: the cell is out of view"));
  Log(QStringLiteral("table: click a cell at %1,%2").arg(at.x()).arg(at.y()));
  // One click in three holds Shift, which extends the selection where the view allows that.
  QTest::mouseClick(handle, Qt::LeftButton, Below(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier, at);
}

// Records which of the program's states the run has come to. It runs at each step that acts, and
// Reached prints a state only the first time, so the log shows how much was covered.
void RandomUser::NoteStates() {
  if (QApplication::activePopupWidget()) Reached(QStringLiteral("context menu"));
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (modal == &Form2_) {
      Reached(QStringLiteral("About"));
    } else if (qobject_cast<QFileDialog*>(modal)) {
      Reached(QStringLiteral("save dialog"));
    } else if (qobject_cast<QPrintDialog*>(modal)) {
      Reached(QStringLiteral("print dialog"));
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // The order matters: an error box is reported as such even when a file or print dialog owns
      // it, and only the remaining boxes are told apart by their owner.
      if (box->icon() == QMessageBox::Question && box->text().startsWith("Opravdu"))
        Reached(QStringLiteral("close confirmation"));
      else if (box->icon() == QMessageBox::Critical)
        Reached(QStringLiteral("error box: ") + box->text());
      else if (qobject_cast<const QFileDialog*>(DialogOf(box)))
        Reached(QStringLiteral("save dialog's question"));
      else if (qobject_cast<const QPrintDialog*>(DialogOf(box)))
        Reached(QStringLiteral("print dialog's question"));
      else
        Reached(QStringLiteral("message: ") + box->text());
    }
  }
  // These do not exclude one another or the modal windows above, so one step may record several.
  if (Form1_.isMinimized()) Reached(QStringLiteral("main window minimised"));
  if (Form1_.isMaximized()) Reached(QStringLiteral("main window maximised"));
  if (Form2_.isVisible() && Form2_.isMinimized()) Reached(QStringLiteral("About minimised"));
  if (Form1_.obrazek->ShowsDrawing()) Reached(QStringLiteral("graph drawn"));
  if (Form1_.obrazek->hasFocus()) Reached(QStringLiteral("explore mode"));
  if (QWidget* tables = Form1_.ValueTables(); tables && tables->isVisible())
    Reached(QStringLiteral("table of values"));
  if (DecimalSeparator() == ",") Reached(QStringLiteral("comma separator"));
}

// Makes sure that a field still takes typing. If something is in the way, one check does no more
// than clear or log it, and a later check tries again.
void RandomUser::CheckAnswers() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    Log(QStringLiteral("check: Escape closes the menu %1").arg(Describe(popup)));
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  // A box or dialog blocks the main window's fields, so there is nothing to test. It is left for
  // Act's keys and clicks to close.
  if (modal && modal != &Form2_) {
    Log(QStringLiteral("check: %1 is in front").arg(Describe(modal)));
    return;
  }
  // The About window is the one modal window with a field to test; otherwise the main window is
  // used.
  QWidget* window = modal ? static_cast<QWidget*>(&Form2_) : &Form1_;
  if (window->isMinimized() || !window->isVisible()) {
    Log(QStringLiteral("check: restore %1").arg(window->windowTitle()));
    window->showNormal();
    return;
  }
  QList<QWidget*> fields;
  if (window == &Form2_)
    fields = {Form2_.Memo1};
  else
    fields = {Form1_.Edit1, Form1_.Edit2, Form1_.Edit4, Form1_.Edit5};
  QWidget* field = fields[Below(static_cast<int>(fields.size()))];
  // FieldRefusesKey clicks the field's centre, so that very point has to be visible, not merely
  // some part of the field.
  if (!field->visibleRegion().contains(field->rect().center())) {
    Log(QStringLiteral("check: %1 is scrolled out of view; the window grows").arg(Describe(field)));
    // Leaves the maximised state first, so that the new size applies to a normal window.
    window->showNormal();
    window->resize(1200, 900);
    return;
  }
  // Fail ends the process, so the line after it is printed only when the field passed.
  if (const std::optional<QString> refusal = FieldRefusesKey(field, window)) Fail(*refusal);
  Log(QStringLiteral("check: %1 takes a key").arg(Describe(field)));
}

// Types a 7 at the end of the field and deletes it again, so a working field ends up as it was:
// "12" becomes "127" and then "12". Returns nothing on success, otherwise a description of the
// failure. The window must be the field's own and have a native handle.
std::optional<QString> RandomUser::FieldRefusesKey(QWidget* field, QWidget* window) {
  const auto text = [field] {
    if (auto* line = qobject_cast<QLineEdit*>(field)) return line->text();
    // The cast is unchecked: a field that is not a line edit has to be a plain text edit, as the
    // fields from CheckAnswers are expected to be.
    return static_cast<QPlainTextEdit*>(field)->toPlainText();
  };
  QWindow* handle = window->windowHandle();
  const QPoint centre = field->mapTo(window, field->rect().center());
  // Each click and key is answered on its own: with a megabyte in the field, each takes Qt's
  // line edit up to a second or so.
  QTest::mouseClick(handle, Qt::LeftButton, {}, centre);
  Answered();
  const bool line = qobject_cast<QLineEdit*>(field) != nullptr;
  // In a text of several lines End stops at the end of the line, and only Ctrl+End reaches the end
  // of the text, where the comparison expects the 7. Moving there also drops any selection, which
  // the 7 would otherwise replace.
  QTest::keyClick(handle, Qt::Key_End, line ? Qt::NoModifier : Qt::ControlModifier);
  Answered();
  const QString before = text();
  QTest::keyClick(handle, '7');
  Answered();
  const QString after = text();
  QTest::keyClick(handle, Qt::Key_Backspace);
  Answered();
  // Both halves count: the 7 has to arrive, and Backspace has to remove just that.
  if (after == before + QLatin1Char('7') && text() == before) return std::nullopt;
  // Gives sizes rather than texts, which may be a megabyte long, and says where the key or click
  // may have gone instead.
  return QStringLiteral(
             "%1 did not take a typed key: %2 characters before, %3 after \"7\", %4 after "
             "Backspace; the focus in %5, the popup %6, the modal window %7, the mouse grabbed by "
             "%8, buttons held %9, under the click %10")
      .arg(Describe(field))
      .arg(before.size())
      .arg(after.size())
      .arg(text().size())
      .arg(Describe(QApplication::focusWidget()), Describe(QApplication::activePopupWidget()),
           Describe(QApplication::activeModalWidget()), Describe(QWidget::mouseGrabber()))
      .arg(QApplication::mouseButtons().toInt())
      .arg(Describe(window->childAt(centre)));
}

// Prints E, a running number, the seconds since Start and the text; 1530 ms shows as 1.530. The
// flush matters because output to a pipe is buffered, and a crash would lose the last lines, those
// that tell what led to it.
void RandomUser::Log(const QString& what) {
  std::printf("E %ld %.3f %s\n", ++events_, clock_.elapsed() / 1000.0, what.toUtf8().constData());
  std::fflush(stdout);
}

// A bare H line says that the last input was handled and the call returned. It has no number, so
// it does not disturb the count of events.
void RandomUser::Answered() {
  std::puts("H");
  std::fflush(stdout);
}

void RandomUser::Reached(const QString& fullState) {
  // Shortened before the lookup, so the set holds exactly what is printed and no S line appears
  // twice.
  const QString state = Shortened(fullState);
  if (reached_.contains(state)) return;
  reached_.insert(state);
  std::printf("S %s\n", state.toUtf8().constData());
  std::fflush(stdout);
}

// Does not return. _Exit runs no destructors or exit handlers and need not flush stdout, hence the
// flush before it. It also works from within a modal box's loop, where returning to main would
// first mean unwinding the nested loops.
void RandomUser::Fail(const QString& why) {
  std::printf("FAIL %s\n", why.toUtf8().constData());
  std::fflush(stdout);
  std::_Exit(2);
}

}  // namespace grafolin
