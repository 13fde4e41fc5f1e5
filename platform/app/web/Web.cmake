# The browser build's libraries and page. tools/build-web.sh builds the libraries with emscripten
# into HOSPITAL_WEB_PREFIX and configures with the web preset; the targets keep the names the
# desktop build gets from pkg-config and the packages' CMake files.
set(HOSPITAL_WEB_PREFIX "" CACHE PATH "Where tools/build-web.sh installed the web libraries")
if(NOT EXISTS "${HOSPITAL_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in '${HOSPITAL_WEB_PREFIX}': build with tools/build-web.sh")
endif()
# Where the game's folders live inside the page's data package.
set(HOSPITAL_WEB_ROOT "/game")
set(HOSPITAL_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web")

function(hospital_web_lib target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib ${ARGN})
    list(APPEND libs "${HOSPITAL_WEB_PREFIX}/lib/${lib}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HOSPITAL_WEB_PREFIX}/include;${HOSPITAL_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
hospital_web_lib(PkgConfig::SDL2 libSDL2.a)
hospital_web_lib(PkgConfig::SDL2_IMAGE libSDL2_image.a)
hospital_web_lib(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a)
hospital_web_lib(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
hospital_web_lib(box2d::box2d libbox2d.a)
hospital_web_lib(SQLite::SQLite3 libsqlite3.a)

# Header-only libraries: the host's Debian packages, as they are.
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
# Only their folders of /usr/include, copied by build-web.sh so that no host library's header
# is found instead of the web one.
set_target_properties(glm::glm nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${HOSPITAL_WEB_PREFIX}/host-include")

# Standard headers the browser toolchain's C++ library lacks (coroutines under their final name).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/platform/app/web/compat")

# C++ exceptions are used for bad input (scene data, settings); the browser's own wasm exceptions
# cost nothing until one is thrown.
add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

function(hospital_web_page target)
  set(src "${CMAKE_SOURCE_DIR}")
  set(fonts /usr/share/fonts/truetype/dejavu)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${HOSPITAL_WEB_OUT}"
    SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    # What SDL's browser audio calls from its JavaScript (a file: the names begin with '$').
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/app/web/library_funcs.json"
    "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','UTF8ToString']"
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    "SHELL:--preload-file ${src}/assets@${HOSPITAL_WEB_ROOT}/assets"
    "SHELL:--preload-file ${src}/scenes@${HOSPITAL_WEB_ROOT}/scenes"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSansMono-Bold.ttf@${fonts}/DejaVuSansMono-Bold.ttf"
    "--exclude-file=*.md" "--exclude-file=*.sh" "--exclude-file=*.py")
  # The page around the game: copied as they are, the service worker stamped with the build.
  set(page "${CMAKE_SOURCE_DIR}/platform/app/web/page")
  file(GLOB page_files CONFIGURE_DEPENDS "${page}/*")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DOUT=${HOSPITAL_WEB_OUT}
            -P "${CMAKE_SOURCE_DIR}/platform/app/web/CopyPage.cmake"
    COMMENT "The page, its manifest, icons and service worker")
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS "${src}/assets/*" "${src}/scenes/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_files} ${data_files})
endfunction()

# The benchmark's baseline: a blank SDL2 page with the same toolchain, flags and libraries.
function(hospital_web_blank_page)
  add_executable(blank_page "${CMAKE_SOURCE_DIR}/bench/web/blank.cpp")
  target_link_libraries(blank_page PRIVATE PkgConfig::SDL2)
  set_target_properties(blank_page PROPERTIES OUTPUT_NAME blank SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_SOURCE_DIR}/build/web-bench")
  target_link_options(blank_page PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/app/web/library_funcs.json"
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
  add_custom_command(TARGET blank_page POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/bench/web/blank.html"
            "${CMAKE_SOURCE_DIR}/build/web-bench/index.html")
endfunction()
