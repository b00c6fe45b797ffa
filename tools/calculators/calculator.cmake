# The Calculator dialog.
vornat_tool_library(vornat_calculator_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/calculat.cpp ${CMAKE_CURRENT_LIST_DIR}/calculat_engine.cpp
  DEPS vornat_evaluator vornat_records vornat_files vornat_settings)
