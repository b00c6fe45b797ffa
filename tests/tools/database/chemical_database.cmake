# The chemical database dialog, the data sheet window and the quick phrase editor, driven
# through the test kit.
vornat_test(test_chemical_database_tool GUI TIMEOUT 300
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/kjemik1_test.cpp ${CMAKE_CURRENT_LIST_DIR}/datablad_test.cpp
            DEPS vornat_chemical_database_tool)
