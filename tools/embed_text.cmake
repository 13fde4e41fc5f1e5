# Writes OUT, a C++ source in which NAMESPACE::FUNCTION() returns the bytes of IN, so the program
# carries a copy of a data file. Run at build time: cmake -DIN=... -DOUT=... -DNAMESPACE=...
# -DFUNCTION=... -DHEADER=... -P embed_text.cmake
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUT}"
"// Generated at build time from ${IN}: do not edit.\n"
"#include \"${HEADER}\"\n\n"
"namespace ${NAMESPACE} {\n\n"
"namespace {\nconst char kBytes[${size} + 1] = {\n    ${bytes}'\\0'};\n}  // namespace\n\n"
"std::string_view ${FUNCTION}() {\n    return {kBytes, ${size}};\n}\n\n"
"}  // namespace ${NAMESPACE}\n")
