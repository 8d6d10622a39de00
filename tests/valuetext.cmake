pairo_test(test_valuetext
  SOURCES test_valuetext_read.cpp test_valuetext_fixed.cpp test_valuetext_eng.cpp
          test_valuetext_text.cpp test_valuetext_locale.cpp
  LIBS valuetext)

# The locale test needs a locale with a decimal comma. Where none is installed, one is
# compiled from the system's locale sources into the build folder (once per folder).
find_program(PAIRO_LOCALEDEF localedef)
set(pairo_vt_locales ${CMAKE_CURRENT_BINARY_DIR}/valuetext_locales)
if(PAIRO_LOCALEDEF AND EXISTS /usr/share/i18n/locales/de_DE
   AND NOT EXISTS ${pairo_vt_locales}/de_DE.UTF-8/LC_NUMERIC)
  file(MAKE_DIRECTORY ${pairo_vt_locales})
  execute_process(COMMAND ${PAIRO_LOCALEDEF} -i de_DE -f UTF-8 ${pairo_vt_locales}/de_DE.UTF-8
                  OUTPUT_QUIET ERROR_QUIET)
endif()
if(EXISTS ${pairo_vt_locales}/de_DE.UTF-8/LC_NUMERIC)
  target_compile_definitions(test_valuetext PRIVATE PAIRO_TEST_LOCALE_DIR="${pairo_vt_locales}")
endif()
