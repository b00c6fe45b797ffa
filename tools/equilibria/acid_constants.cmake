# The editor of the weak acids and bases (acconst.dat), opened from the Weak acid/base tool.
vornat_tool_library(vornat_acid_constants_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/syrekons.cpp
  DEPS vornat_equilibria_engine)
