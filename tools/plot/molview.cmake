# The 3-D molecule viewer's dialog on its engine.
vornat_tool_library(vornat_molview_tool SOURCES ${CMAKE_CURRENT_LIST_DIR}/molview.cpp
                    DEPS vornat_plot_engine vornat_settings)
