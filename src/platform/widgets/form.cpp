#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QScrollArea>
#include <QVBoxLayout>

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

Form::Form(const QString& caption, QRect outerRect, QPalette::ColorRole background)
    : scrollArea_(new QScrollArea), client_(new QWidget) {
  setWindowTitle(caption);
  setFont(DesignFont(11));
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
}

QMenuBar* Form::AddMenuBar() {
  auto* menuBar = new QMenuBar(this);
  static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar);
  return menuBar;
}

// The scrollable extent is what the controls cover, so scroll bars appear only when the
// window is made smaller than that.
void Form::showEvent(QShowEvent* event) {
  const QRect extent = client_->childrenRect();
  client_->setFixedSize(extent.right() + 1, extent.bottom() + 1);
  QWidget::showEvent(event);
}

void Form::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  QWidget* owner = QApplication::activeWindow();
  QEventLoop loop;
  modalLoop_ = &loop;
  show();
  raise();
  activateWindow();
  loop.exec();
  modalLoop_ = nullptr;
  if (owner && owner->isVisible()) owner->activateWindow();
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (modalLoop_) modalLoop_->quit();
}

void Form::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace grafolin
