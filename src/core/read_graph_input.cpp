// SPDX-License-Identifier: MIT
#include "core/read_graph_input.h"

#include "platform/catalogue/catalogue.h"
#include "platform/number_text/real_number_text.h"
#include "platform/number_text/whole_number_text.h"

namespace grafolin {

namespace {

InputRejection Rejection(const char* message, InputField focus) {
  return InputRejection{message, focus};
}

}  // namespace

GraphInputOrRejection ReadGraphInput(std::string_view nText, std::string_view aText,
                                     std::string_view XminText, std::string_view XmaxText) {
  const std::optional<std::int32_t> n = ReadWholeNumber(nText);
  if (!n || *n < 0) return Rejection(Tr("Chybně zadaný údaj n"), InputField::N);

  // A bad a sends the user back to the top of the form, to n, rather than to the a field.
  const std::optional<Extended> a = ReadRealNumber(aText);
  if (!a || *a == Extended(0)) return Rejection(Tr("Chybně zadaný údaj a"), InputField::N);

  const std::optional<Extended> Xmin = ReadRealNumber(XminText);
  if (!Xmin) return Rejection(Tr("Chybně zadaný údaj Xmin"), InputField::Xmin);

  // Exact comparisons of the values as read: -3 and 3.0 pass, -3 and 3.0000001 do not.
  const std::optional<Extended> Xmax = ReadRealNumber(XmaxText);
  if (!Xmax || !(*Xmax > *Xmin) || Abs(*Xmin) != Abs(*Xmax))
    return Rejection(Tr("Chybně zadaný údaj Xmax"), InputField::Xmax);

  return GraphInput{*n, *a, *Xmin, *Xmax, std::string(XminText), std::string(XmaxText)};
}

}  // namespace grafolin
