# The Solubility product tool and its salt list editor, driven through the test kit.
vornat_test(test_solubility_product_tool GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/solubility_product_test.cpp
  DEPS vornat_solubility_product_tool)
