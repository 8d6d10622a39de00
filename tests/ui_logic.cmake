if(TARGET ui_logic)
  pairo_test(test_ui_logic
    SOURCES test_ui_logic_view_text.cpp test_ui_logic_history.cpp
            test_ui_logic_err_limit.cpp test_ui_logic_spin.cpp
    LIBS ui_logic)
endif()
