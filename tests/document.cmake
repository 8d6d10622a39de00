if(TARGET document)
  pairo_test(test_document SOURCES test_document.cpp LIBS document)
  pairo_test(test_export SOURCES test_export.cpp LIBS document)
endif()
