# The translation files, one a language: the window's .qm files and the command line's
# table are both built from this list.
file(GLOB PAIRO_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pairo_*.ts)
