# The browser build (emcmake): libraries come from NL_WEB_PREFIX, where scripts/web.sh
# built SDL2, FreeType and Recast/Detour with emscripten and linked the header-only
# glm, nlohmann-json and stb from their Debian packages.
set(NL_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser build's libraries")
if(NOT IS_DIRECTORY "${NL_WEB_PREFIX}/include")
  message(FATAL_ERROR "NL_WEB_PREFIX (${NL_WEB_PREFIX}) holds no libraries: build with scripts/web.sh")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${NL_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${NL_WEB_PREFIX}")
# Not the stand-in for its download "port" that emscripten keeps in its sysroot.
set(SDL2_DIR "${NL_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "" FORCE)

add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${NL_WEB_PREFIX}/include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${NL_WEB_PREFIX}/include")
add_library(PkgConfig::STB INTERFACE IMPORTED)
set_target_properties(PkgConfig::STB PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${NL_WEB_PREFIX}/include/stb")
# No fontconfig in a browser: the fonts are packed at the paths the game knows.
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)
set_target_properties(Fontconfig::Fontconfig PROPERTIES INTERFACE_COMPILE_DEFINITIONS NL_NO_FONTCONFIG)

# The few C++20 headers emscripten's C++ library still lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/platform/web/include)
