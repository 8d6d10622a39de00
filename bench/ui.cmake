if(TARGET platform_ui)
  add_executable(bench_ui_listview bench_ui_listview.cpp)
  target_link_libraries(bench_ui_listview PRIVATE platform_ui benchmark::benchmark)
endif()
