// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QLabel>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/graph_input.h"
#include "core/graph_session.h"
#include "platform/widgets/form.h"
#include "platform/widgets/picture_view.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/text_field.h"
#include "ui/picture_saver.h"
#include "ui/print/print_job.h"

class QMenuBar;
class QPrinter;
class QSessionManager;

namespace grafolin {

class PictureExplorer;
class SoundPlayer;
class TForm2;
class ValueTableWindow;

// The main window: the four fields, the picture and the three command buttons.
// The names are the design's own, kept so that the code and the design name a control alike:
// Unit1 is the main window's unit and TForm1 its form (Unit2 and TForm2 are About's, Fce the
// core's unit of the power routine); Edit1, Edit2, Edit4 and Edit5 are the n, a, Xmin and
// Xmax fields, Label1, Label2, Label5 and Label6 their labels, Label4 the heading and Label7
// the note on a symmetric range; obrazek ("obrázek", Czech for picture) is the picture;
// Button1 is "Kreslení" (Draw), Button4 "Mazání" (Clear) and Button3 "Konec" (Quit), each
// ButtonNClick its handler; MainMenu1 is the menu bar and Oprogramu1 its "O programu" (About).
class TForm1 : public Form {
 public:
  explicit TForm1(TForm2& Form2);
  ~TForm1() override;

  QMenuBar* MainMenu1;
  QAction* Oprogramu1;
  QLabel* Label1;
  QLabel* Label4;
  PictureView* obrazek;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label2;
  TextField* Edit1;
  PushButton* Button1;
  PushButton* Button3;
  TextField* Edit4;
  TextField* Edit5;
  PushButton* Button4;
  TextField* Edit2;

  void Button1Click();
  void Button4Click();
  void Button3Click();
  void Oprogramu1Click();
  // The log-out's question, as the desktop's save step asks it; whether the user lets the
  // program end.
  bool LogOutQuery();

  // The picture and the graphs it shows since the last Clear.
  const GraphSession& History() const { return *session_; }
  // The graphs asked for on the command line, each group typed into the fields and drawn in
  // turn; a rejection or fault is reported as Draw reports it, and ends the run.
  void DrawGroups(const std::vector<FieldTexts>& groups);
  // Prints what Ctrl+P prints on a printer already set up, as after its dialog's OK; a print
  // that fails says so in a message box.
  void PrintTo(QPrinter& printer);
  // The table of values' window, once it has been asked for.
  ValueTableWindow* ValueTables() const { return valueTables_.get(); }
  // Where the sound the picture plays has got.
  const SoundPlayer& Sound() const;

 protected:
  bool FormCloseQuery() override;
  void changeEvent(QEvent* event) override;

 private:
  TextField* Field(InputField field) const;
  // Edit1, Edit2, Edit4 and Edit5 in the order of the core's fields and of a graph's texts.
  std::array<TextField*, 4> fields_;
  // Draw from the fields; whether the graph was drawn whole. A fault is thrown on, after the
  // part drawn before it is shown.
  bool DrawFromTheFields();
  // Ctrl+C: the picture, at its screen pixels, to the clipboard.
  void CopyPicture();
  // Ctrl+S: the picture to a PNG, SVG or PDF file the user names.
  void SavePicture();
  // F2: explore mode, the picture's values read at a marker moved by keys or the pointer.
  void ExplorePicture();
  // The last graph drawn as sound, or in explore mode the explored one from the marker.
  void PlayGraph();
  // Ctrl+P: the graphs since the last Clear on the printer chosen in the print dialog.
  void PrintPicture();
  // A print that went wrong says so in a message box, with the file printed to where there was
  // one, and why where it is known.
  void ReportPrint(const PrintOutcome& outcome);
  // The graphs' tables of values in their window; a fault is thrown on, and no window opens.
  void ShowValueTables();
  void OnSessionEnd(QSessionManager& manager);

  TForm2& Form2_;
  // Made once the window's design has built the picture's control.
  std::optional<GraphSession> session_;
  std::optional<PictureSaver> saver_;
  PictureExplorer* explorer_ = nullptr;
  std::unique_ptr<ValueTableWindow> valueTables_;
};

}  // namespace grafolin
