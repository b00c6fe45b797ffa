# The Thermochemistry tool and its data editor, driven through the test kit.
vornat_test(test_thermochemistry_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/thermochemistry_test.cpp ${CMAKE_CURRENT_LIST_DIR}/thermodata_test.cpp
  DEPS vornat_thermochemistry_tool)
