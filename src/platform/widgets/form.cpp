// SPDX-License-Identifier: MIT
#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/widgets/accessibility.h"
#include "platform/widgets/application.h"
#include "platform/widgets/window_fit.h"

namespace grafolin {

namespace {

// The frame a desktop typically draws around a window: the designed outer size less these
// is the size the window's contents get.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

}  // namespace

namespace {

// A family that is not installed costs a search for its fallbacks at every font made, so the
// designed face is asked for only where it exists.
QStringList DesignFamilies() {
  static const QStringList families = [] {
    // Liberation Sans is close to the designed face in width, so texts fit the designed places.
    QStringList found = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QString designed = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(designed, Qt::CaseInsensitive)) found.prepend(designed);
    return found;
  }();
  return families;
}

}  // namespace

QWidget* WindowInUse() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && !window->isMinimized()) return window;
  }
  return nullptr;
}

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font;
  font.setFamilies(DesignFamilies());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// Qt draws its windows on a 96-dot-per-inch grid of logical pixels and scales that grid to the
// screen itself; a logical DPI above 96 is a desktop's taller text that Qt leaves to the
// program, as it does with its own scaling turned off.
Form::Form(Kind kind, const QString& caption, QRect outerRect, const QFont& font,
           QPalette::ColorRole background)
    : kind_(kind),
      layoutScale_(std::max(1, logicalDpiY()) / 96.0),
      scrollArea_(new QScrollArea),
      client_(new QWidget) {
  InstallAccessibleRoles();
  // Only a dialog-type window gets the X11 transient hint from Qt; with the designed caption
  // and boxes it still looks and sizes itself like an ordinary window.
  if (kind == Kind::Owned)
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setWindowTitle(caption);
  QFont scaledFont = font;
  if (font.pixelSize() > 0) scaledFont.setPixelSize(Scaled(font.pixelSize()));
  setFont(scaledFont);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(background));
  setPalette(palette);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  scrollArea_->setWidgetResizable(false);
  scrollArea_->setWidget(client_);
  layout->addWidget(scrollArea_);

  // The window's designed place and size are in the same units as its controls, so they scale
  // with them and the window looks the same whoever does the scaling, Qt or the layout.
  const QRect outer = Scaled(outerRect);
  move(outer.topLeft());
  resize(outer.width() - kFrameWidth, outer.height() - kFrameHeight);

  // Typing must never go into a field the user cannot see.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && client_->isAncestorOf(now)) scrollArea_->ensureWidgetVisible(now);
  });
}

int Form::Scaled(int designed) const {
  return static_cast<int>(std::lround(designed * layoutScale_));
}

QRect Form::Scaled(QRect designed) const {
  return QRect(Scaled(designed.left()), Scaled(designed.top()), Scaled(designed.width()),
               Scaled(designed.height()));
}

QMenuBar* Form::AddMenuBar() {
  auto* menuBar = new QMenuBar(this);
  static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
  return menuBar;
}

// The scrollable extent is what the controls cover, so scroll bars appear only when the
// window is made smaller than that. Restoring a minimised window shows it again too, and must
// leave the focus where the user had it.
void Form::showEvent(QShowEvent* event) {
  const QRect extent = client_->childrenRect();
  client_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  if (opening_) FitIntoScreen();
  QWidget::showEvent(event);
  if (opening_ && openingFocus_) openingFocus_->setFocus(Qt::OtherFocusReason);
  opening_ = false;
}

// A window larger than its screen (a small screen, or a large scale for its size) would put
// controls beyond the screen's edges with no scroll bar to reach them, as the window believes it
// has its whole size: it opens within the screen's free area instead, its form scrolling inside.
// Where the design fits, nothing changes. Before the window is first shown the desktop has not
// framed it yet, so the design's frame is allowed for until the desktop's is known.
void Form::FitIntoScreen() {
  fittedOuter_.reset();
  const QSize frame = FrameSize();
  const QRect outer(pos(), size() + frame);
  const QRect fitted = FitWindowIntoScreen(outer, screen()->availableGeometry());
  if (fitted == outer) return;
  PlaceFrame(fitted, frame);
  fittedOuter_ = fitted;
  allowedFrame_ = frame;
}

QSize Form::FrameSize() const {
  const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (margins.isNull()) return QSize(kFrameWidth, kFrameHeight);
  return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Until Qt knows the frame, a move of a window it has already made places the client area, and
// the title bar would go above the screen; the window's own frame position asks the desktop to
// put the frame's corner there (on X11, north-west gravity). The widget is moved too, or it would
// put its old place back as it is shown.
void Form::PlaceFrame(QRect outer, QSize frame) {
  resize(outer.size() - frame);
  move(outer.topLeft());
  windowHandle()->setFramePosition(outer.topLeft());
}

// A desktop that frames the window in the program (Wayland's decorations) knows the frame as
// soon as the window is shown, before anything is drawn; one that frames it itself (an X11 window
// manager) tells it as it first places the framed window. Only a frame larger than the room left
// for it moves the window again, so that a window that fits does not jump.
void Form::AllowForTheDesktopsFrame() {
  if (!fittedOuter_ || windowHandle()->frameMargins().isNull()) return;
  const QRect fitted = *std::exchange(fittedOuter_, std::nullopt);
  const QSize frame = FrameSize();
  if (frame.width() <= allowedFrame_.width() && frame.height() <= allowedFrame_.height()) return;
  PlaceFrame(fitted, frame);
}

void Form::setVisible(bool visible) {
  QWidget::setVisible(visible);
  if (visible) AllowForTheDesktopsFrame();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (event->spontaneous()) AllowForTheDesktopsFrame();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (event->spontaneous()) AllowForTheDesktopsFrame();
}

// The window belongs to the one it was opened from, so the desktop keeps the two together:
// above it, and minimised and restored with it.
void Form::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QWidget* owner = WindowInUse();
  if (owner) {
    winId();
    windowHandle()->setTransientParent(owner->windowHandle());
  }
  QEventLoop loop;
  modalLoop_ = &loop;
  opening_ = true;
  show();
  raise();
  activateWindow();
  loop.exec();
  modalLoop_ = nullptr;
  if (owner && owner->isVisible()) owner->activateWindow();
}

// Only a close (or the program hiding it) ends the modal loop; the window system's own hide
// events come from minimising, after which the window is still open.
void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (modalLoop_ && !event->spontaneous()) modalLoop_->quit();
}

// When the desktop's log-out has already had the user's answer, the quit it sends next closes
// the windows on that answer instead of asking again.
void Form::closeEvent(QCloseEvent* event) {
  const std::optional<bool> logOutAnswer = Application::LogOutAnswerForThisQuit();
  if (logOutAnswer ? *logOutAnswer : FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace grafolin
