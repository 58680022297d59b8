# Writes the demonstration form's description from its template, at build time:
#   cmake -DTEMPLATE=Unit1.form.in -DGLYPHS=SkinButtonGlyphs.bmp -DSKIN_DATA_TEMPLATE=SkinData1.form.in
#         -DSKIN_PACKAGE=daylight.skn -DOUTPUT=Unit1.form -P MakeForm.cmake
# Binary properties are written as the reader expects them: a 32-bit little-endian length, then the bytes,
# in hex lines. The skin package itself is the single source of the stored skin.

# The bytes of a file as a length-prefixed hex block, 32 bytes a line.
function(hex_block file indent out)
  file(SIZE "${file}" size)
  file(READ "${file}" bytes HEX)
  math(EXPR length "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${length}" 2 -1 length)
  string(LENGTH "${length}" digits)
  while(digits LESS 8)
    string(PREPEND length "0")
    math(EXPR digits "${digits} + 1")
  endwhile()
  # little-endian: the lowest byte first
  string(SUBSTRING "${length}" 6 2 b0)
  string(SUBSTRING "${length}" 4 2 b1)
  string(SUBSTRING "${length}" 2 2 b2)
  string(SUBSTRING "${length}" 0 2 b3)
  string(TOUPPER "${b0}${b1}${b2}${b3}${bytes}" hex)
  string(REGEX REPLACE "([0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F])"
         "\\1\n${indent}" hex "${hex}")
  string(REGEX REPLACE "\n *$" "" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" form)
# A line that begins with // is a comment of the template: the reader never sees it.
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" form "${form}")
hex_block("${GLYPHS}" "      " GLYPH_DATA)
file(READ "${SKIN_DATA_TEMPLATE}" SKIN_DATA)
hex_block("${SKIN_PACKAGE}" "      " SKIN_STREAM)
string(CONFIGURE "${SKIN_DATA}" SKIN_DATA @ONLY)
string(CONFIGURE "${form}" form @ONLY)
file(WRITE "${OUTPUT}.new" "${form}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
