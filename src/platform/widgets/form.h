// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <optional>

class QEventLoop;
class QMenuBar;
class QScrollArea;

namespace grafolin {

// A designed window: controls sit at fixed pixel places on a client area of the designed size,
// nothing follows the window's size, and scroll bars appear when the window is made smaller
// than its contents. Every attempt to close it first asks FormCloseQuery.
class Form : public QWidget {
 public:
  // The program's main window, or a window opened from another one, which belongs to it: the
  // desktop keeps it above its owner and minimises and restores the two together.
  enum class Kind { Main, Owned };

  // outerRect is the window's designed place and size, frame included; the controls take the
  // window's font unless they have their own.
  Form(Kind kind, const QString& caption, QRect outerRect, const QFont& font,
       QPalette::ColorRole background);

  Kind WindowKind() const { return kind_; }

  // Designed pixels to this window's pixels. Where the desktop's text is taller than the
  // designed 13 pixels and Qt does not scale the window itself (its scaling turned off, a font
  // DPI set), the controls are placed and sized by this ratio.
  double LayoutScale() const { return layoutScale_; }
  QRect Scaled(QRect designed) const;
  int Scaled(int designed) const;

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

  void setVisible(bool visible) override;

 protected:
  // Whether the window may close now; a form that asks the user overrides it.
  virtual bool FormCloseQuery() { return true; }
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The frame the desktop draws around this window, where Qt knows it; the design's own frame
  // where it does not yet.
  QSize FrameSize() const;
  void FitIntoScreen();
  // The window's frame at outer's place and the window as large as outer leaves room for inside
  // that frame.
  void PlaceFrame(QRect outer, QSize frame);
  // Once the desktop has told the window its frame: fitted again where that frame is larger
  // than the room the fit left for it.
  void AllowForTheDesktopsFrame();

  Kind kind_;
  double layoutScale_;
  QEventLoop* modalLoop_ = nullptr;
  QWidget* openingFocus_ = nullptr;
  bool opening_ = true;
  // Where the window was fitted into the screen and the frame the fit allowed for, until the
  // desktop's own frame is known.
  std::optional<QRect> fittedOuter_;
  QSize allowedFrame_;
  QScrollArea* scrollArea_;
  QWidget* client_;
};

// The window the user is working in, which a box or window opened now belongs to: the modal
// one, else the active one, else (where the desktop has not told Qt which is active, as
// Weston does not after a box closes) the program's shown window. None before any is shown.
QWidget* WindowInUse();

// The designed font: "MS Sans Serif" where it exists, a sans face of the same pixel height
// where it does not.
QFont DesignFont(int pixelHeight, bool bold = false);

}  // namespace grafolin
