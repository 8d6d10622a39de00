if(TARGET platform_ui)
  add_executable(bench_ui_listview bench_ui_listview.cpp)
  target_link_libraries(bench_ui_listview PRIVATE platform_ui benchmark::benchmark)
endif()

# The answer table in the program's own window (offscreen); its own main sets the platform.
if(TARGET ui)
  add_executable(bench_view bench_view.cpp)
  target_link_libraries(bench_view PRIVATE ui benchmark::benchmark)
endif()
