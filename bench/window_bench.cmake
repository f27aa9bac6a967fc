# SPDX-License-Identifier: MIT
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

add_executable(window_bench window_bench.cpp)
target_include_directories(window_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(window_bench PRIVATE ui Qt6::Test benchmark::benchmark)
