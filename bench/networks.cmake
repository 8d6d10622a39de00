# The extended search beside the brute-force enumerator of the tests.
if(NOT TARGET networks_bruteforce)
  add_library(networks_bruteforce STATIC ${PROJECT_SOURCE_DIR}/tests/networks/BruteForce.cpp)
  target_include_directories(networks_bruteforce PUBLIC ${PROJECT_SOURCE_DIR}/tests/networks)
  target_link_libraries(networks_bruteforce PUBLIC networks)
endif()
add_executable(bench_networks bench_networks.cpp)
target_link_libraries(bench_networks PRIVATE networks networks_bruteforce benchmark::benchmark
                      benchmark::benchmark_main)
