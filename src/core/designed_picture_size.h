// SPDX-License-Identifier: MIT
#pragma once

namespace grafolin {

// The picture's size in the window as it was designed, in pixels at 96 dots per inch: what the
// window, the page and the renderer draw at unless a denser display or the user says otherwise.
inline constexpr int kDesignedPictureWidth = 657;
inline constexpr int kDesignedPictureHeight = 441;

}  // namespace grafolin
