# Several targets at once, beside each target's own best answer, the greedy choice and the
# integer program alone; the designs are the csv files beside this one.
add_executable(bench_bom bench_bom.cpp)
target_link_libraries(bench_bom PRIVATE bom benchmark::benchmark benchmark::benchmark_main)
target_compile_definitions(bench_bom PRIVATE PAIRO_BENCH_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
