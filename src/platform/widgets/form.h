// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>

class QEventLoop;
class QMenuBar;
class QScrollArea;

namespace grafolin {

// A designed window: controls sit at fixed pixel places on a client area of the designed size,
// nothing follows the window's size, and scroll bars appear when the window is made smaller
// than its contents. Every attempt to close it first asks FormCloseQuery.
class Form : public QWidget {
 public:
  // outerRect is the window's designed place and size, frame included; the controls take the
  // window's font unless they have their own.
  Form(const QString& caption, QRect outerRect, const QFont& font, QPalette::ColorRole background);

  // The widget the controls are placed on, in client coordinates.
  QWidget* Client() const { return client_; }
  // Adds a menu bar above the client area.
  QMenuBar* AddMenuBar();

  // Shows the window and returns when it is closed; the program's other windows take no input
  // meanwhile, and minimising it does not count as closing it.
  void ShowModal();

  // The control that gets the focus when the window is opened: at its first showing, and at
  // each ShowModal. Other showings (restoring it from minimised) leave the focus alone.
  void SetOpeningFocus(QWidget* control) { openingFocus_ = control; }

 protected:
  // Whether the window may close now; a form that asks the user overrides it.
  virtual bool FormCloseQuery() { return true; }
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QEventLoop* modalLoop_ = nullptr;
  QWidget* openingFocus_ = nullptr;
  bool opening_ = true;
  QScrollArea* scrollArea_;
  QWidget* client_;
};

// The designed font: "MS Sans Serif" where it exists, a sans face of the same pixel height
// where it does not.
QFont DesignFont(int pixelHeight, bool bold = false);

}  // namespace grafolin
