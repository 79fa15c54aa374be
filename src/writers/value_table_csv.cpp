// SPDX-License-Identifier: MIT
#include "writers/value_table_csv.h"

#include <string>

#include "platform/catalogue/catalogue.h"
#include "platform/number_text/decimal_separator.h"
#include "platform/number_text/float_to_str.h"

namespace grafolin {

std::string ValueTablesCsv(std::span<const GraphValueTable> tables) {
  const char separator = DecimalSeparator() == "," ? ';' : ',';
  // TRANSLATORS: the heading of the table's first column, the graph's number; the other two
  // are x and y.
  const std::string graph = Tr(NC_("table column", "graf"));
  std::string text = graph + separator + 'x' + separator + "y\n";
  for (const GraphValueTable& table : tables) {
    const std::string number = std::to_string(table.number);
    for (const GraphPoint& row : table.rows)
      text += number + separator + FloatToStr(row.x) + separator + FloatToStr(row.y) + '\n';
  }
  return text;
}

bool WriteValueTablesCsv(std::span<const GraphValueTable> tables, std::ostream& out) {
  return static_cast<bool>(out << ValueTablesCsv(tables));
}

}  // namespace grafolin
