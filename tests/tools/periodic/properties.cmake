vornat_test(test_properties_tool GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/properties_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/reference_values_test.cpp
            DEPS vornat_properties_tool)
