# The dictionary, driven through the test kit.
vornat_test(test_dictionary_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ordliste_test.cpp
  DEPS vornat_dictionary_tool)
