// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>

#include "core/graph_session.h"
#include "platform/widgets/picture_view.h"
#include "ui/graph_player.h"

namespace grafolin {

// Explore mode: the picture takes the keyboard and the pointer, and a marker on a graph's curve
// reads its values aloud and beside it. Left and Right step a column, Ctrl+Left and Ctrl+Right
// (Page Up, Page Down) a tick, Home and End go to the ends, Up and Down to the next or the
// previous graph since the last Clear, and a click or a touch to the column pointed at. Esc
// gives the focus back where it was, and so does a return from another window (a dialog,
// another program); the focus moved to another control of the window ends it there. Every
// step sounds the point's tone, H plays the graph from the marker, Space silences it, and
// leaving silences it too; a box about the sound leaves explore mode as it was.
class PictureExplorer : public QObject {
 public:
  // Owned by the window.
  PictureExplorer(QWidget& window, PictureView& picture, const GraphSession& session);

  // Starts on the last graph drawn, at its right end; false when no graph is drawn.
  bool Start();
  bool Active() const { return active_; }
  // In explore mode the explored graph from the marker to its right end, otherwise the last
  // graph drawn whole; false when no graph is drawn. A fault is reported as the Draw reports it.
  bool PlayGraph();
  // Silences a graph playing, in explore mode or played from the picture's menu.
  void StopSound() { sound_.Stop(); }
  const SoundPlayer& Sound() const { return sound_.Player(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool TakeKey(int key, Qt::KeyboardModifiers modifiers);
  void MoveTo(int column);
  void ToGraph(std::size_t graph);
  // The marker and the readout at the current column, shown and spoken; with `sounded` its
  // tone too.
  void ShowPoint(bool sounded);
  void SoundTone(const GraphInput& g);
  void Leave(bool giveFocusBack);
  // The current graph's nearest tick column that way of `column`, or `column` itself.
  int TickColumnBeside(int column, int direction) const;
  int LastColumn() const;

  QWidget& window_;
  PictureView& picture_;
  const GraphSession& session_;
  bool active_ = false;
  std::size_t graph_ = 0;
  int column_ = 0;
  GraphPlayer sound_;
  // While a box about the sound has the focus, explore mode waits for it rather than end.
  bool awaitingBox_ = false;
  QString ownName_;
  QPointer<QWidget> returnFocus_;
};

}  // namespace grafolin
