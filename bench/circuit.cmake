# The divider under limits on current and power beside the same search without them.
add_executable(bench_circuit bench_circuit.cpp)
target_link_libraries(bench_circuit PRIVATE networks benchmark::benchmark benchmark::benchmark_main)
