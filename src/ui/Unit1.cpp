// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QSessionManager>

#include "design/form1_design.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/widgets/accessibility.h"
#include "platform/widgets/application.h"
#include "platform/widgets/message_boxes.h"
#include "platform/widgets/qt_bridge.h"
#include "ui/Unit2.h"
#include "ui/form_builder.h"
#include "ui/picture_explorer.h"
#include "ui/picture_menu.h"
#include "ui/picture_printer.h"
#include "ui/picture_save_dialog.h"
#include "ui/print_module.h"
#include "ui/value_table_window.h"

namespace grafolin {

namespace {

// Connects a control's event to a handler run through the application, which reports any
// arithmetic fault that ends it.
template <typename Sender, typename Signal, typename Handler>
void OnEvent(Sender* sender, Signal signal, QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, [handler] { Application::Dispatch(handler); });
}

}  // namespace

TForm1::TForm1(TForm2& Form2)
    : Form(Kind::Main, Translated(design::kForm1.caption), ToQRect(design::kForm1.bounds),
           ToQFont(design::kForm1.font), QPalette::Window),
      Form2_(Form2) {
  const DesignedControls controls = BuildFromDesign(*this, design::kForm1);
  MainMenu1 = controls.Get<QMenuBar>("MainMenu1");
  Oprogramu1 = controls.Action("Oprogramu1");
  Label1 = controls.Get<QLabel>("Label1");
  Label4 = controls.Get<QLabel>("Label4");
  obrazek = controls.Get<PictureView>("obrazek");
  Label5 = controls.Get<QLabel>("Label5");
  Label6 = controls.Get<QLabel>("Label6");
  Label7 = controls.Get<QLabel>("Label7");
  Label2 = controls.Get<QLabel>("Label2");
  Edit1 = controls.Get<TextField>("Edit1");
  Button1 = controls.Get<PushButton>("Button1");
  Button3 = controls.Get<PushButton>("Button3");
  Edit4 = controls.Get<TextField>("Edit4");
  Edit5 = controls.Get<TextField>("Edit5");
  Button4 = controls.Get<PushButton>("Button4");
  Edit2 = controls.Get<TextField>("Edit2");
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i] = controls.Get<TextField>(design::kFieldControls[i]);
  session_.emplace(obrazek->MakePicture());
  obrazek->Show(session_->GetPicture());
  saver_.emplace(*session_);
  SetOpeningFocus(Edit1);
  obrazek->setAccessibleDescription(ToQString(session_->Description()));

  // The picture leaves the program through its keys and its context menu, which shows them,
  // and its tooltip names the keys: no button or menu bar item, so the window looks as designed.
  auto* copy = new QAction(Translated("Kopírovat"), this);
  copy->setShortcut(QKeySequence::Copy);
  auto* save = new QAction(Translated("Uložit…"), this);
  save->setShortcut(QKeySequence::Save);
  auto* print = new QAction(Translated("Tisk…"), this);
  print->setShortcut(QKeySequence::Print);
  // F2: no field, button or Qt dialog of the window's takes it.
  auto* explore = new QAction(Translated("Prozkoumat graf"), this);
  explore->setShortcut(Qt::Key_F2);
  // In explore mode H plays too, and Space silences (PictureExplorer).
  auto* play = new QAction(Translated("Přehrát graf"), this);
  auto* valueTables = new QAction(Translated("Tabulka hodnot"), this);
  // Esc silences a graph played from the menu wherever the focus is, as it does in explore
  // mode, which takes the key first; the window has no other use for it.
  auto* silence = new QAction(this);
  silence->setShortcut(Qt::Key_Escape);
  addActions({copy, save, print, explore, silence});
  OnEvent(copy, &QAction::triggered, this, [this] { CopyPicture(); });
  OnEvent(save, &QAction::triggered, this, [this] { SavePicture(); });
  OnEvent(print, &QAction::triggered, this, [this] { PrintPicture(); });
  explorer_ = new PictureExplorer(*this, *obrazek, *session_);
  OnEvent(explore, &QAction::triggered, this, [this] { ExplorePicture(); });
  OnEvent(play, &QAction::triggered, this, [this] { PlayGraph(); });
  OnEvent(silence, &QAction::triggered, this, [this] { explorer_->StopSound(); });
  OnEvent(valueTables, &QAction::triggered, this, [this] { ShowValueTables(); });
  new PictureMenu(*this, *obrazek, {copy, save, print, explore, play, valueTables});
  obrazek->setToolTip(Translated("Ctrl+C kopíruje graf, Ctrl+S ho uloží, Ctrl+P vytiskne."));

  OnEvent(Button1, &PushButton::clicked, this, [this] { Button1Click(); });
  OnEvent(Button4, &PushButton::clicked, this, [this] { Button4Click(); });
  OnEvent(Button3, &PushButton::clicked, this, [this] { Button3Click(); });
  OnEvent(Oprogramu1, &QAction::triggered, this, [this] { Oprogramu1Click(); });
  connect(qApp, &QGuiApplication::commitDataRequest, this, &TForm1::OnSessionEnd);
}

TForm1::~TForm1() = default;

TextField* TForm1::Field(InputField field) const {
  return fields_.at(static_cast<std::size_t>(field));
}

void TForm1::Button1Click() {
  DrawFromTheFields();
}

void TForm1::DrawGroups(const std::vector<FieldTexts>& groups) {
  for (const FieldTexts& texts : groups) {
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(ToQString(texts[i]));
    bool drawnWhole = false;
    Application::Dispatch([&] { drawnWhole = DrawFromTheFields(); });
    if (!drawnWhole) return;
  }
}

// Nothing of the graph shows until the drawing has finished, and if a fault ends it the part
// already drawn shows all the same, before the application reports the fault.
bool TForm1::DrawFromTheFields() {
  FieldTexts texts;
  for (std::size_t i = 0; i < fields_.size(); ++i) texts[i] = ToUtf8(fields_[i]->text());
  const DrawOutcome outcome = session_->Draw(texts);
  if (const auto* rejection = std::get_if<InputRejection>(&outcome)) {
    Field(rejection->focus)->setFocus(Qt::OtherFocusReason);
    ShowMessage(ToQString(rejection->message));
    return false;
  }
  if (GraphOf(outcome)) {
    obrazek->setAccessibleDescription(ToQString(session_->Description()));
    obrazek->update();
    // The result is spoken where the user is, on the button, not only kept on the picture.
    Announce(*this, obrazek->accessibleDescription());
  }
  if (const auto* stopped = std::get_if<DrawStopped>(&outcome)) throw stopped->fault;
  return true;
}

// Clear whitens the whole raster, whatever the window's size, so that no piece of an old
// graph can come back with the next Draw.
void TForm1::Button4Click() {
  session_->Clear();
  obrazek->Refresh();
  obrazek->setAccessibleDescription(ToQString(session_->Description()));
  for (TextField* field : fields_) field->clear();
  Field(InputField::N)->setFocus(Qt::OtherFocusReason);
  Announce(*this, obrazek->accessibleDescription());
}

void TForm1::Button3Click() {
  close();
}

// The menu bar lets go of its item before the About window opens, so the item is not left
// highlighted behind it.
void TForm1::Oprogramu1Click() {
  MainMenu1->setActiveAction(nullptr);
  Form2_.ShowModal();
}

// With nothing drawn on the screen there is nothing to copy, save or print.
void TForm1::CopyPicture() {
  if (!obrazek->ShowsDrawing()) return QApplication::beep();
  obrazek->CopyToClipboard();
}

void TForm1::ExplorePicture() {
  if (!explorer_->Start()) QApplication::beep();
}

const SoundPlayer& TForm1::Sound() const {
  return explorer_->Sound();
}

void TForm1::PlayGraph() {
  if (!explorer_->PlayGraph()) QApplication::beep();
}

void TForm1::SavePicture() {
  if (!obrazek->ShowsDrawing()) return QApplication::beep();
  PictureSaveDialog dialog(this);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The focus comes back to this window, as after a message box, with or without a desktop
  // that would hand it back.
  activateWindow();
  if (!chosen || dialog.selectedFiles().isEmpty()) return;
  const QString path =
      PictureSaver::WithEnding(dialog.selectedFiles().front(), dialog.selectedNameFilter());
  if (const std::optional<QString> reason = saver_->SaveTo(path))
    ShowMessage(Translated("Graf se nepodařilo uložit do souboru %1: %2.").arg(path, *reason));
}

// The print module is loaded only now, at the first print, and its dialog offers the
// desktop's printers and a print to a PDF file.
void TForm1::PrintPicture() {
  if (!obrazek->ShowsDrawing()) return QApplication::beep();
  const PrintEntries* module = PrintModule();
  if (module == nullptr) return ReportPrint({PrintModuleMissing(), QString()});
  if (const auto printed =
          module->throughDialog(*this, Translated("graf"), PrintedGraphs(*session_)))
    ReportPrint(*printed);
}

void TForm1::PrintTo(QPrinter& printer) {
  ReportPrint(PrintGraphs(*session_, printer));
}

void TForm1::ReportPrint(const PrintOutcome& outcome) {
  if (!outcome.failure) return;
  const QString& reason = *outcome.failure;
  if (!outcome.file.isEmpty()) {
    ShowMessage(
        Translated("Graf se nepodařilo vytisknout do souboru %1: %2.").arg(outcome.file, reason));
  } else if (!reason.isEmpty()) {
    ShowMessage(Translated("Graf se nepodařilo vytisknout: %1.").arg(reason));
  } else {
    ShowMessage(Translated("Graf se nepodařilo vytisknout."));
  }
}

// The tables are computed whole before the window opens, so a fault shows no half table.
void TForm1::ShowValueTables() {
  if (!obrazek->ShowsDrawing() || session_->CaptionLines().empty()) return QApplication::beep();
  ValueTablesOrFault tables = SessionValueTables(*session_);
  if (const auto* stopped = std::get_if<ValueTablesStopped>(&tables)) throw stopped->fault;
  if (!valueTables_) valueTables_ = std::make_unique<ValueTableWindow>();
  valueTables_->ShowModal(std::get<std::vector<GraphValueTable>>(std::move(tables)),
                          session_->CaptionLines());
}

bool TForm1::FormCloseQuery() {
  return ConfirmYesNo(Translated(design::kCloseConfirmation.caption),
                      Translated(design::kCloseConfirmation.text)) == ModalResult::Yes;
}

// At log-out the desktop lets the program ask first; "No" cancels the log-out. A desktop that
// allows no question is ending the session whatever the program would ask.
void TForm1::OnSessionEnd(QSessionManager& manager) {
  if (!manager.allowsInteraction()) {
    Application::RememberLogOutAnswer(true);
    return;
  }
  const bool quit = LogOutQuery();
  manager.release();
  if (!quit) manager.cancel();
}

bool TForm1::LogOutQuery() {
  const bool quit = FormCloseQuery();
  Application::RememberLogOutAnswer(quit);
  return quit;
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) SetDecimalSeparator(SystemDecimalSeparator());
  Form::changeEvent(event);
}

}  // namespace grafolin
