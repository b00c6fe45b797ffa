# The Thermochemistry tool and its thermodynamic data editor.
vornat_tool_library(vornat_thermochemistry_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/termodyn.cpp ${CMAKE_CURRENT_LIST_DIR}/termodat.cpp
  DEPS vornat_equilibria_engine)
