# The answer table and the operation bar's commands, and the whole program end to end,
# on the shared UI fixture.
if(TARGET ui_test_fixture)
  foreach(name menu operate outcomes table)
    pairo_test(test_view_${name} SOURCES test_view_${name}.cpp LIBS ui_test_fixture)
  endforeach()
  pairo_test(test_e2e_save SOURCES test_e2e_save.cpp LIBS ui_test_fixture)
endif()
