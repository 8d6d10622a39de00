add_executable(bench_valuetext bench_valuetext.cpp)
target_link_libraries(bench_valuetext PRIVATE valuetext benchmark::benchmark benchmark::benchmark_main)
