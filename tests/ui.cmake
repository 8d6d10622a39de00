# The desktop program's tests: each file is a binary on the shared fixture.
if(TARGET ui)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_library(ui_test_fixture STATIC ui_fixture.cpp)
  target_link_libraries(ui_test_fixture PUBLIC ui GTest::gtest Qt6::Test)
  foreach(name startup platform)
    pairo_test(test_ui_${name} SOURCES test_ui_${name}.cpp LIBS ui_test_fixture)
  endforeach()
endif()
