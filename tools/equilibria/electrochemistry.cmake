#The Electrochemistry tool and its redox data editor.
vornat_tool_library(vornat_electrochemistry_tool SOURCES ${CMAKE_CURRENT_LIST_DIR} /
                    redoks.cpp ${CMAKE_CURRENT_LIST_DIR} /
                    redoxdat.cpp DEPS vornat_equilibria_engine)
