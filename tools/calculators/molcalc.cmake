# The molecular calculator and the editor of its named formulas; molcalc.* holds their
# computation, free of windows.
vornat_tool_library(vornat_molcalc_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/molcalc.cpp ${CMAKE_CURRENT_LIST_DIR}/molekylk.cpp
          ${CMAKE_CURRENT_LIST_DIR}/molclc2.cpp
  DEPS vornat_formula vornat_records vornat_files vornat_settings)
