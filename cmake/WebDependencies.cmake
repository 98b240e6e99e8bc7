# The browser build's libraries under the names the desktop's find_package and pkg-config give:
# SDL2, Bullet and SQLite built by scripts/web into TUMBLETOT_WEB_LIBS, emscripten's own OpenAL
# and WebGL2, Debian's header-only libraries through a folder of links.
set(TUMBLETOT_WEB_LIBS "" CACHE PATH "The libraries scripts/web builds for the browser")
if(NOT IS_DIRECTORY "${TUMBLETOT_WEB_LIBS}/sdl2")
  message(FATAL_ERROR "TUMBLETOT_WEB_LIBS does not hold the web libraries: build with scripts/web")
endif()

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}")
endfunction()

set(libs "${TUMBLETOT_WEB_LIBS}")
web_library(PkgConfig::SDL2 INCLUDES "${libs}/sdl2/include" LIBS "${libs}/sdl2/libSDL2.a")
web_library(PkgConfig::BULLET INCLUDES "${libs}/bullet/include/bullet"
  LIBS "${libs}/bullet/lib/libBulletDynamics.a;${libs}/bullet/lib/libBulletCollision.a;${libs}/bullet/lib/libLinearMath.a")
web_library(PkgConfig::SQLITE INCLUDES "${libs}/sqlite/include" LIBS "${libs}/sqlite/libsqlite3.a")
web_library(PkgConfig::OPENAL OPTIONS "-lopenal")
# No epoxy: device/gl/web/GlTarget.h takes emscripten's GLES 3 header, WebGL 2 alone.
web_library(PkgConfig::EPOXY OPTIONS "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2")
foreach(header CLI11::CLI11 nlohmann_json::nlohmann_json glm::glm)
  web_library(${header} INCLUDES "${libs}/headers")
endforeach()
# stb has no target: on the desktop it comes from /usr/include.
include_directories(SYSTEM "${libs}/headers")
web_library(Threads::Threads)

# CLI11 reports bad options by throwing: exceptions stay on, at compile and link time. Never
# emscripten's own SDL 1 headers.
add_compile_options(-fexceptions -sUSE_SDL=0)
add_link_options(-fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)
