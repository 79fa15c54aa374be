#include "platform/decimal_separator.h"

#include <QLocale>
#include <QString>

namespace grafolin {

namespace {

QChar& CurrentSeparator() {
  static QChar separator = LocaleDecimalSeparator();
  return separator;
}

}  // namespace

QChar DecimalSeparator() {
  return CurrentSeparator();
}

void SetDecimalSeparator(QChar separator) {
  CurrentSeparator() = separator;
}

QChar LocaleDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.front();
}

}  // namespace grafolin
