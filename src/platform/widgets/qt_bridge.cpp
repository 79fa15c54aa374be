// SPDX-License-Identifier: MIT
#include "platform/widgets/qt_bridge.h"

#include <QLocale>

#include "platform/number_text/decimal_separator.h"

namespace grafolin {

// Takes the decimal point from Qt's system locale and cuts its UTF-8 text to one character.
std::string SystemDecimalSeparator() {
  return FirstCharacter(ToUtf8(QLocale::system().decimalPoint()));
}

}  // namespace grafolin
