// SPDX-License-Identifier: MIT
#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <optional>

#include "platform/widgets/application.h"

namespace grafolin {

namespace {

// The frame a desktop typically draws around a window: the designed outer size less these
// is the size the window's contents get.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

}  // namespace

QFont DesignFont(int pixelHeight, bool bold) {
  QFont font;
  // Liberation Sans is close to the designed face in width, so texts fit the designed places.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

Form::Form(const QString& caption, QRect outerRect, const QFont& font,
           QPalette::ColorRole background)
    : scrollArea_(new QScrollArea), client_(new QWidget) {
  setWindowTitle(caption);
  setFont(font);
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

  move(outerRect.topLeft());
  resize(outerRect.width() - kFrameWidth, outerRect.height() - kFrameHeight);

  // Typing must never go into a field the user cannot see.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && client_->isAncestorOf(now)) scrollArea_->ensureWidgetVisible(now);
  });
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
  QWidget::showEvent(event);
  if (opening_ && openingFocus_) openingFocus_->setFocus(Qt::OtherFocusReason);
  opening_ = false;
}

// The window belongs to the one it was opened from, so the desktop keeps the two together:
// above it, and minimised and restored with it.
void Form::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QWidget* owner = QApplication::activeWindow();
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
