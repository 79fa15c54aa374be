# SPDX-License-Identifier: MIT
# The language and warnings every build of the program's code shares: the native one, the
# cross builds and the web page's.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS ON)  # roundevenl and __int128 come from the GNU dialect

option(GRAFOLIN_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(GRAFOLIN_WERROR)
  add_compile_options(-Werror)
endif()

# Objects name the checkout's and the build folder's files relative to them, in their debugging
# information and wherever __FILE__ is used, so that two builds of one commit in different
# folders give the same bytes (and the same build IDs). A build folder inside the checkout is
# the later, and so the winning, of the two.
get_filename_component(GRAFOLIN_CHECKOUT_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
add_compile_options(-ffile-prefix-map=${GRAFOLIN_CHECKOUT_DIR}=.
                    -ffile-prefix-map=${CMAKE_BINARY_DIR}=.)
