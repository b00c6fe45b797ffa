# The periodic table window and the property graphs; the cell texts and the graph layout are
# plain functions beside the dialogs.
vornat_tool_library(vornat_periodic_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/periodes.cpp ${CMAKE_CURRENT_LIST_DIR}/persysgr.cpp
          ${CMAKE_CURRENT_LIST_DIR}/property_cells.cpp ${CMAKE_CURRENT_LIST_DIR}/property_graph.cpp
  DEPS vornat_periodic_engine vornat_properties_tool vornat_elements vornat_settings)
