# Included into FreeType's own build by web/build-libraries: the web edition's module list and
# options in place of FreeType's defaults.
add_compile_definitions(
  "FT_CONFIG_MODULES_H=<${CMAKE_CURRENT_LIST_DIR}/ftmodule.h>"
  "FT_CONFIG_OPTIONS_H=<${CMAKE_CURRENT_LIST_DIR}/ftoption.h>")
