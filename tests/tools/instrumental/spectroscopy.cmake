# The Spectroscopy dialog and the editors of its reference lists, driven through the test kit.
vornat_test(test_spectroscopy_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/masssp_test.cpp ${CMAKE_CURRENT_LIST_DIR}/reference_editors_test.cpp
  DEPS vornat_spectroscopy_tool)
