# The settings store: keys, defaults and the rules between inputs and stored values.
if(TARGET settings)
  pairo_test(test_settings_errlimit SOURCES test_settings_errlimit.cpp LIBS settings)
  pairo_test(test_settings_history SOURCES test_settings_history.cpp LIBS settings)
  pairo_test(test_settings_inputs SOURCES test_settings_inputs.cpp LIBS settings Qt6::Core)
  pairo_test(test_settings_window SOURCES test_settings_window.cpp LIBS settings)
endif()
