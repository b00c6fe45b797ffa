# The Solubility product tool and the editor of its salts (solprod.dat), which it opens.
vornat_tool_library(vornat_solubility_product_tool
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/soluprod.cpp ${CMAKE_CURRENT_LIST_DIR}/soludata.cpp
  DEPS vornat_equilibria_engine)
