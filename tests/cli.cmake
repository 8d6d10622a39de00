if(TARGET pairo_cli_lib)
  pairo_test(test_cli SOURCES test_cli.cpp LIBS pairo_cli_lib Qt6::Core)
endif()
