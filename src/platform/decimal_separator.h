#pragma once

#include <QChar>

namespace grafolin {

// The decimal separator FloatToStr writes by default: the locale's until set otherwise. It is
// shared by the whole process.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

// The first character of the system locale's decimal point (which follows LC_ALL, LC_NUMERIC
// and LANG), or "." when the locale gives none.
QChar LocaleDecimalSeparator();

}  // namespace grafolin
