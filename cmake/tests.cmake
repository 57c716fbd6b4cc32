find_package(GTest REQUIRED)
enable_testing()

find_sources(test_sources tests)
add_executable(closecall_tests ${test_sources})
target_include_directories(closecall_tests PRIVATE tests)
target_compile_options(closecall_tests PRIVATE -O0)
target_precompile_headers(closecall_tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h>)
target_link_libraries(closecall_tests PRIVATE content GTest::gtest_main)
add_dependencies(closecall_tests assets)

include(GoogleTest)
gtest_discover_tests(closecall_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
