# One interface target carries the project's warnings.
add_library(zarkelon_warnings INTERFACE)
target_compile_options(zarkelon_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror=switch)
if(ZARKELON_WERROR)
  target_compile_options(zarkelon_warnings INTERFACE -Werror)
endif()
