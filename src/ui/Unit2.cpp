#include "ui/Unit2.h"

#include <QPlainTextEdit>

#include "platform/widgets/application.h"
#include "platform/widgets/push_button.h"

namespace grafolin {

namespace {

// The spaces at the ends of lines and the double ones inside them belong to the text.
const char* const kAboutText =
    "     Program vykresluje grafy mocninných funkcí pro kladná n. \n"
    "     Meze na ose x  je nutno volit symetricky, meze na ose y se dopočítávají automaticky. \n"
    "\n"
    "Volby:\n"
    "\n"
    "Kreslení - po zadání všech údajů se vykreslí graf.\n"
    "Mazání - možno začít vše od začátku včetně jiných mezí na  ose x, po zadání údajů \n"
    "               stiskněte tlačítko Kreslení.\n"
    "Konec - ukončení aplikace.\n"
    "\n";

}  // namespace

TForm2::TForm2()
    : Form(QString::fromUtf8("O programu"), QRect(146, 188, 469, 260), QPalette::Button) {
  Memo1 = new QPlainTextEdit(QString::fromUtf8(kAboutText), Client());
  Memo1->setGeometry(12, 16, 437, 169);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setWordWrapMode(QTextOption::WordWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the button instead of typing a tab into the memo.
  Memo1->setTabChangesFocus(true);

  Button1 = new PushButton(Client(), QRect(392, 192, 57, 25), QStringLiteral("Konec"), font());
  connect(Button1, &PushButton::clicked, this,
          [this] { Application::Dispatch([this] { Button1Click(); }); });
  setTabOrder(Memo1, Button1);
  SetOpeningFocus(Memo1);
}

void TForm2::Button1Click() {
  close();
}

}  // namespace grafolin
