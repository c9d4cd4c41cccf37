# Writes the desktop entry into the program folder at install time, when the folder's final path is
# known. The path is quoted and escaped as desktop entries want, so any folder name starts the program.
set(folder "${CMAKE_INSTALL_PREFIX}")
string(REPLACE "\\" "\\\\" quoted "${folder}/kanatobi")
foreach(ch "\"" "`" "$")
  string(REPLACE "${ch}" "\\${ch}" quoted "${quoted}")
endforeach()
string(REPLACE "\\" "\\\\" quoted "${quoted}")
string(REPLACE "%" "%%" quoted "${quoted}")
set(KT_DESKTOP_EXEC "\"${quoted}\"")
string(REPLACE "\\" "\\\\" KT_DESKTOP_ICON "${folder}/kanatobi.svg")
configure_file("${KT_DESKTOP_TEMPLATE}" "$ENV{DESTDIR}${folder}/kanatobi.desktop" @ONLY)
message(STATUS "Installing: $ENV{DESTDIR}${folder}/kanatobi.desktop")
