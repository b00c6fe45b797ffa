# The Weak acid/base tool; its button opens the acid constant editor.
vornat_tool_library(vornat_weak_acid_base_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/syrebase.cpp
  DEPS vornat_equilibria_engine vornat_acid_constants_tool)
