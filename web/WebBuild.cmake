# Settings of the web build, and its C and C++ dependencies, compiled by our own build:
# Emscripten's ports would download their sources, and the system's libraries are built for the
# host.
#   pugixml        from its Debian source package, which scripts/install-deps.sh --web unpacks
#   nlohmann-json  header-only, from the Debian package
#   stb            header-only, from the Debian package; the native builds decode pictures with
#                  libspng, which has no source here, so the web build decodes with stb behind the
#                  header's size check and a guard against an empty first image-data chunk

set(HIX_PUGIXML_SOURCE_DIR "${PROJECT_SOURCE_DIR}/.cache/debian-src/pugixml"
    CACHE PATH "Unpacked Debian source package of pugixml")
if(NOT EXISTS "${HIX_PUGIXML_SOURCE_DIR}/src/pugixml.cpp")
  message(FATAL_ERROR "No pugixml source in ${HIX_PUGIXML_SOURCE_DIR}: run scripts/install-deps.sh --web")
endif()
add_library(hix_pugixml STATIC "${HIX_PUGIXML_SOURCE_DIR}/src/pugixml.cpp")
target_include_directories(hix_pugixml SYSTEM PUBLIC "${HIX_PUGIXML_SOURCE_DIR}/src")
# Our XML reader uses neither XPath nor pugixml's exceptions.
target_compile_definitions(hix_pugixml PUBLIC PUGIXML_NO_XPATH PUGIXML_NO_EXCEPTIONS)
add_library(pugixml::pugixml ALIAS hix_pugixml)

# Only the header-only libraries' own folders are put on the include path: /usr/include as a
# whole holds the host's C library, which must not mix with Emscripten's.
set(HIX_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${HIX_HOST_HEADERS}")
foreach(dir nlohmann stb)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${HIX_HOST_HEADERS}/${dir}" SYMBOLIC)
endforeach()
add_library(hix_nlohmann_json INTERFACE)
target_include_directories(hix_nlohmann_json SYSTEM INTERFACE "${HIX_HOST_HEADERS}")
add_library(nlohmann_json::nlohmann_json ALIAS hix_nlohmann_json)
set(STB_INCLUDE_DIR "${HIX_HOST_HEADERS}/stb")

# The code throws and catches, as on every backend; WebAssembly's own exceptions are small and fast.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The rasteriser's pixel loops vectorise: fixed-width SIMD runs in every browser the site supports
# and brings a drawn frame near native speed.
add_compile_options(-msimd128)
add_link_options(-msimd128)
# GCC's diagnostic pragmas in the shared code mean nothing to clang.
add_compile_options(-Wno-unknown-warning-option)
