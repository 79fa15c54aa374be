// SPDX-License-Identifier: MIT
#include "ui/picture_explorer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "core/explore_point.h"
#include "core/graph_values.h"
#include "platform/extended/float_fault.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/application.h"
#include "platform/widgets/qt_bridge.h"

namespace grafolin {
namespace {

// H plays and Space silences, without Ctrl, Alt or Meta, which leave the keys to the window.
bool IsSoundKey(const QKeyEvent& key) {
  return (key.key() == Qt::Key_H || key.key() == Qt::Key_Space) &&
         !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

PictureExplorer::PictureExplorer(QWidget& window, PictureView& picture, const GraphSession& session)
    : QObject(&window), window_(window), picture_(picture), session_(session) {
  picture.installEventFilter(this);
}

bool PictureExplorer::Start() {
  if (!picture_.ShowsDrawing() || session_.Inputs().empty()) return false;
  if (!active_) {
    returnFocus_ = window_.focusWidget();
    ownName_ = picture_.accessibleName();
    active_ = true;
    picture_.setAccessibleName(Translated("Graf, prozkoumávání"));
    // Enabled only while exploring: outside it the picture takes no input.
    picture_.setEnabled(true);
    picture_.setFocus(Qt::OtherFocusReason);
  }
  graph_ = session_.Inputs().size() - 1;
  column_ = LastColumn();
  ShowPoint(false);
  return true;
}

bool PictureExplorer::PlayGraph() {
  if (!picture_.ShowsDrawing() || session_.Inputs().empty()) return false;
  if (!active_) {
    Application::Dispatch([this] { sound_.PlayGraph(session_.Inputs().back()); });
    return true;
  }
  const GraphInput& g = session_.Inputs().at(graph_);
  std::optional<Extended> from;
  try {
    from = PointAtColumn(g, picture_.Picture().Width(), column_).x;
  } catch (const FloatFault&) {
    // The curve faults here; played whole, it is reported as the Draw reports it.
  }
  awaitingBox_ = true;
  Application::Dispatch([&] { sound_.PlayGraph(g, from); });
  awaitingBox_ = false;
  // Back from a box, as after a save's dialog, with or without a desktop that would hand the
  // focus back.
  if (active_ && QApplication::focusWidget() != &picture_) {
    window_.activateWindow();
    picture_.setFocus(Qt::OtherFocusReason);
  }
  return true;
}

int PictureExplorer::LastColumn() const {
  return picture_.Picture().Width() - 1;
}

bool PictureExplorer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &picture_ || !active_) return false;
  switch (event->type()) {
    // The keys explore mode answers are its own, before any of the window's shortcuts.
    case QEvent::ShortcutOverride: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Left ||
          key->key() == Qt::Key_Right || key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
          key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_PageUp ||
          key->key() == Qt::Key_PageDown || IsSoundKey(*key)) {
        event->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (IsSoundKey(*key)) {
        if (key->key() == Qt::Key_H) {
          PlayGraph();
        } else {
          sound_.Stop();
        }
        return true;
      }
      return TakeKey(key->key(), key->modifiers());
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!(mouse->buttons() & Qt::LeftButton)) return false;
      MoveTo(picture_.ColumnAt(mouse->position().toPoint()));
      return true;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A popup, the picture's own menu among them, gives the focus back to the picture, and
      // explore mode waits through a box about its sound.
      if (reason == Qt::PopupFocusReason || awaitingBox_) return false;
      // Gone to another window (a dialog, another program), the focus comes back to the window
      // where it was before exploring: the picture, disabled again, cannot take it back.
      Leave(reason == Qt::ActiveWindowFocusReason);
      return false;
    }
    default:
      return false;
  }
}

bool PictureExplorer::TakeKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool byTick = modifiers & Qt::ControlModifier;
  const std::size_t graphs = session_.Inputs().size();
  if (graphs == 0) {
    Leave(true);
    return true;
  }
  switch (key) {
    case Qt::Key_Escape:
      Leave(true);
      return true;
    case Qt::Key_Home:
      MoveTo(0);
      return true;
    case Qt::Key_End:
      MoveTo(LastColumn());
      return true;
    case Qt::Key_Up:
      ToGraph(graph_ + 1 < graphs ? graph_ + 1 : graph_);
      return true;
    case Qt::Key_Down:
      ToGraph(graph_ > 0 ? graph_ - 1 : 0);
      return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
      if (byTick || key == Qt::Key_PageUp) {
        MoveTo(TickColumnBeside(column_, -1));
      } else {
        MoveTo(column_ - 1);
      }
      return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
      if (byTick || key == Qt::Key_PageDown) {
        MoveTo(TickColumnBeside(column_, 1));
      } else {
        MoveTo(column_ + 1);
      }
      return true;
    default:
      return false;
  }
}

void PictureExplorer::MoveTo(int column) {
  const int kept = std::clamp(column, 0, LastColumn());
  if (kept == column_) return QApplication::beep();
  column_ = kept;
  ShowPoint(true);
}

void PictureExplorer::ToGraph(std::size_t graph) {
  if (graph == graph_) return QApplication::beep();
  graph_ = graph;
  ShowPoint(true);
}

int PictureExplorer::TickColumnBeside(int column, int direction) const {
  return grafolin::TickColumnBeside(session_.Inputs().at(graph_), picture_.Picture().Width(),
                                    column, direction);
}

void PictureExplorer::ShowPoint(bool sounded) {
  if (graph_ >= session_.Inputs().size()) return Leave(true);
  column_ = std::clamp(column_, 0, LastColumn());
  const GraphInput& g = session_.Inputs()[graph_];
  ExplorePoint point = ExplorePointAt(g, picture_.Picture(), column_);
  if (sounded) SoundTone(g);
  PictureView::Marker marker{column_, point.row, ToQString(point.readout)};
  Announce(window_, marker.readout);
  picture_.ShowMarker(std::move(marker));
}

// A column without a point, where a fault cut the graph short, is silent: its readout is the
// fault.
void PictureExplorer::SoundTone(const GraphInput& g) {
  try {
    sound_.PlayTone(g, PointAtColumn(g, picture_.Picture().Width(), column_));
  } catch (const FloatFault&) {
    sound_.Stop();
  }
}

void PictureExplorer::Leave(bool giveFocusBack) {
  if (!active_) return;
  active_ = false;
  sound_.Stop();
  picture_.ShowMarker(std::nullopt);
  picture_.setAccessibleName(ownName_);
  if (giveFocusBack && returnFocus_) returnFocus_->setFocus(Qt::OtherFocusReason);
  picture_.setEnabled(false);
}

}  // namespace grafolin
