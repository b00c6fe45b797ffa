# The Spectroscopy dialog and the editors of its reference lists, over the spectra engine.
vornat_tool_library(vornat_spectroscopy_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/masssp.cpp ${CMAKE_CURRENT_LIST_DIR}/massirdat.cpp
          ${CMAKE_CURRENT_LIST_DIR}/massmsdat.cpp ${CMAKE_CURRENT_LIST_DIR}/massnmr.cpp
          ${CMAKE_CURRENT_LIST_DIR}/reference_editors.cpp
  DEPS vornat_instrumental_engine vornat_settings vornat_text)
