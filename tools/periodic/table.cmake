# The periodic table window and the property graphs.
vornat_tool_library(vornat_periodic_tool
  SOURCES periodes.cpp persysgr.cpp
  DEPS vornat_periodic_engine vornat_elements vornat_settings)
