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
