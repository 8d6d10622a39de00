# Several targets at once on CBC, beside each target's own best answer and the greedy choice.
add_executable(bench_bom bench_bom.cpp)
target_link_libraries(bench_bom PRIVATE bom benchmark::benchmark benchmark::benchmark_main)
