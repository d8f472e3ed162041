find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(EngineLibs REQUIRED IMPORTED_TARGET bullet glesv2 openal sndfile freetype2 harfbuzz sqlite3 cairo)
pkg_check_modules(PlatformLibs REQUIRED IMPORTED_TARGET sdl2 libcurl)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
endforeach()
# Recast's allocator header finds its neighbours without the folder's name.
find_path(Recast_INCLUDE_DIR RecastAlloc.h PATH_SUFFIXES recastnavigation REQUIRED)

# What every layer may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

set(ENGINE_LIBRARIES
    PkgConfig::EngineLibs nlohmann_json::nlohmann_json ${Recast_LIBRARY} ${Detour_LIBRARY} ${DetourCrowd_LIBRARY})
set(PLATFORM_LIBRARIES PkgConfig::PlatformLibs)
