find_package(GTest REQUIRED)
enable_testing()

find_sources(test_sources tests)
add_executable(closecall_tests ${test_sources})
target_include_directories(closecall_tests PRIVATE tests)
target_precompile_headers(closecall_tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <nlohmann/json.hpp>)
target_link_libraries(closecall_tests PRIVATE playtest_driver GTest::gtest_main)
add_dependencies(closecall_tests assets playtest)  # the kill soak starts the game as a process of its own

# A few long processes rather than one for each test: those of a process share the generated models and textures.
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
cmake_host_system_information(RESULT memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR shards "${memory_mb} / 3000 + 1")
if(shards GREATER cores)
  set(shards ${cores})
endif()

foreach(shard RANGE 1 ${shards})
  math(EXPR index "${shard} - 1")
  add_test(NAME shard_${shard} COMMAND closecall_tests --gtest_brief=1)
  set_tests_properties(shard_${shard} PROPERTIES TIMEOUT 3000
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
endforeach()

add_test(NAME window COMMAND xvfb-run -a ${CMAKE_SOURCE_DIR}/tests/window_test.sh $<TARGET_FILE:closecall>
         $<TARGET_FILE:playtest>)
