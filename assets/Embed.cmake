# Writes OUTPUT, the source file that defines what Assets.h declares, from ICON and PICTURES.
set(source "#include \"assets/Assets.h\"\n")
foreach(file IN LISTS ICON PICTURES)
  cmake_path(GET file STEM name)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE ".." "\\\\x\\0" bytes "${bytes}")
  string(APPEND source "static const std::uint8_t ${name}[] = \"${bytes}\";\n")
  list(APPEND spans "{${name}, sizeof ${name} - 1}")
endforeach()
list(POP_FRONT spans icon)
list(JOIN spans ", " pictures)
file(WRITE ${OUTPUT} "${source}
constinit const decltype(assets::Icon) assets::Icon${icon};
constinit const decltype(assets::Pictures) assets::Pictures{{${pictures}}};
")
