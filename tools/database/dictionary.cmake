# The dictionary (nooliste.dat, enoliste.dat), opened from the menus and the client panel.
vornat_tool_library(vornat_dictionary_tool SOURCES ${CMAKE_CURRENT_LIST_DIR}/ordliste.cpp)
