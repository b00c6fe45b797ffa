# The Electrochemistry tool and its redox data editor, driven through the test kit.
vornat_test(test_electrochemistry_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/electrochemistry_test.cpp ${CMAKE_CURRENT_LIST_DIR}/redoxdat_test.cpp
  DEPS vornat_electrochemistry_tool)
