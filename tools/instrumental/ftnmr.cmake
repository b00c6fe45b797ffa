# The FT-NMR window over the NMR engine; the plot's layout is plain arithmetic in the engine.
vornat_tool_library(vornat_ftnmr_tool SOURCES ${CMAKE_CURRENT_LIST_DIR}/ftnmrdlg.cpp
                    DEPS vornat_instrumental_engine vornat_settings vornat_files vornat_text)
