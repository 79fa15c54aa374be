// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "core/graph_values.h"

namespace grafolin {

// The graphs' tables of values as spreadsheets read them: a header line in the catalogue's
// language, then a line a row with the graph's number, x and y, the numbers as the labels print
// them. The fields are separated by ";" where the decimal separator is ",", as spreadsheets in
// those locales read CSV, and by "," otherwise; UTF-8 with LF line ends. False when out fails.
bool WriteValueTablesCsv(std::span<const GraphValueTable> tables, std::ostream& out);

// The same CSV as text, for the page, which has no stream to write to.
std::string ValueTablesCsv(std::span<const GraphValueTable> tables);

}  // namespace grafolin
