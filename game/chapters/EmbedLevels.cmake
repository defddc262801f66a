# Writes OUT, a C++ file holding every chapter's level text (FILES, separated by '|') as
# bytes, so that the game reads its levels from the binary and not from the disk.
# Each level is named after its folder under ROOT: game/chapters/home/level.txt is "home",
# game/chapters/school/ablock/level.txt is "school/ablock".
string(REPLACE "|" ";" files "${FILES}")
set(body "")
set(table "")
set(i 0)
foreach(f ${files})
  get_filename_component(dir ${f} DIRECTORY)
  file(RELATIVE_PATH name ${ROOT} ${dir})
  file(READ ${f} hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "const char kLevel${i}[] = {\n${bytes}0};\n")
  string(APPEND table "    {\"${name}\", std::string_view(kLevel${i}, ${size})},\n")
  math(EXPR i "${i} + 1")
endforeach()
if(i EQUAL 0)
  set(table "    {\"\", std::string_view()},\n")
endif()
file(WRITE ${OUT}.tmp "// Made by game/chapters/EmbedLevels.cmake from the chapters' level.txt files.
#include \"game/chapters/EmbeddedLevels.h\"

namespace nl {
namespace {
${body}}  // namespace

const EmbeddedLevel kEmbeddedLevels[] = {
${table}};
const int kEmbeddedLevelCount = ${i};

}  // namespace nl
")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
