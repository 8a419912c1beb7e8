# Writes OUTPUT, a C++ file that holds each of FILES as a std::string_view named by NAMES
# (both lists separated by "|"): the program carries the files it serves.
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" names "${NAMES}")
set(text "// Made by cmake/EmbedFiles.cmake from the files named below; not to be edited.\n#include <string_view>\n")
foreach(file name IN ZIP_LISTS files names)
  file(READ "${file}" bytes HEX)
  string(LENGTH "${bytes}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  get_filename_component(shown "${file}" NAME)
  string(APPEND text "// ${shown}\nstatic const char ${name}Bytes[] = {${bytes}0};\n"
         "extern const std::string_view ${name}(${name}Bytes, ${size});\n")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
