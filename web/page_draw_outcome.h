// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace grafolin {

// What a Draw ended with, as grafolin_draw answers the page: the number is the outcome's place
// in kPageDrawOutcomeNames, the names the page's scripts know them by (the page's generator
// writes that list into them).
enum class PageDrawOutcome : int { Drawn, Rejected, Fault };

inline constexpr std::array<std::string_view, 3> kPageDrawOutcomeNames = {"drawn", "rejected",
                                                                          "fault"};

static_assert(kPageDrawOutcomeNames.size() == static_cast<std::size_t>(PageDrawOutcome::Fault) + 1);

}  // namespace grafolin
