# The package build's libraries: tools/package.sh builds them statically from Debian's source
# packages into HOSPITAL_PACKAGE_PREFIX with only what the game uses; the targets keep the names
# the desktop build gets from pkg-config and the packages' CMake files.
if(NOT EXISTS "${HOSPITAL_PACKAGE_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No package libraries in '${HOSPITAL_PACKAGE_PREFIX}': build with tools/package.sh")
endif()
find_package(Threads REQUIRED)
function(hospital_package_lib target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libs "")
  foreach(lib ${ARGN})
    if(lib MATCHES "\\.a$")
      list(APPEND libs "${HOSPITAL_PACKAGE_PREFIX}/lib/${lib}")
    else()
      list(APPEND libs "${lib}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${HOSPITAL_PACKAGE_PREFIX}/include;${HOSPITAL_PACKAGE_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
# SDL loads the window system and the sound server with dlopen.
hospital_package_lib(PkgConfig::SDL2 libSDL2.a Threads::Threads m rt ${CMAKE_DL_LIBS})
hospital_package_lib(PkgConfig::SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2)
hospital_package_lib(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a PkgConfig::SDL2)
hospital_package_lib(PkgConfig::SDL2_MIXER libSDL2_mixer.a PkgConfig::SDL2)
hospital_package_lib(box2d::box2d libbox2d.a)
hospital_package_lib(SQLite::SQLite3 libsqlite3.a Threads::Threads m ${CMAKE_DL_LIBS})
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
