# The dialogs of this area as the menus and the client panel open them.
vornat_tool_library(vornat_equilibria_run SOURCES redoks.cpp soluprod.cpp)
