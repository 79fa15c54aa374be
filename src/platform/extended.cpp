#include "platform/extended.h"

namespace grafolin {

namespace {

std::int64_t ToInt64(long double whole) {
  // NaN fails both comparisons and so lands here too.
  if (!(whole >= -0x1p63L && whole < 0x1p63L)) RaiseFloatFault(FloatFaultKind::InvalidOperation);
  return static_cast<std::int64_t>(whole);
}

}  // namespace

std::int64_t Round(Extended x) {
  return ToInt64(roundevenl(x.Value()));
}

std::int64_t Trunc(Extended x) {
  return ToInt64(truncl(x.Value()));
}

}  // namespace grafolin
