# The Solubility chart, the indicator chart and the qualitative analysis dialogs.
vornat_tool_library(vornat_charts_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/solchart.cpp ${CMAKE_CURRENT_LIST_DIR}/indikato.cpp
          ${CMAKE_CURRENT_LIST_DIR}/uorg1.cpp
  DEPS vornat_equilibria_engine)
