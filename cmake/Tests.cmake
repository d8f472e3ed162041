find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tests ${test_sources})
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE ${PLAYTESTING} cataloguing GTest::gmock)
target_precompile_headers(tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
set_source_files_properties(tests/playtest/GalleryTest.cpp PROPERTIES
    COMPILE_DEFINITIONS GALLERY_SCRIPT="${PROJECT_SOURCE_DIR}/tools/playtest/gallery")
# Assertions are slow to optimise and gain nothing by it.
target_compile_options(tests PRIVATE -O0)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1500)

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources)
    add_executable(bench ${bench_sources})
    target_link_libraries(bench PRIVATE ${PLAYTESTING} benchmark::benchmark_main)
endif()
