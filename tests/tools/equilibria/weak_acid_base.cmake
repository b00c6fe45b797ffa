# The Weak acid/base tool, driven through the test kit.
vornat_test(test_weak_acid_base_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/weak_acid_base_test.cpp
  DEPS vornat_weak_acid_base_tool)
