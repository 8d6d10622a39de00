pairo_test(test_engine_tables SOURCES test_engine_tables.cpp LIBS engine)
pairo_test(test_engine_search SOURCES test_engine_search.cpp LIBS engine)
pairo_test(test_engine_answerlist SOURCES test_engine_answerlist.cpp LIBS engine)
