# The Gas equations and Unit conversions dialogs.
vornat_tool_library(vornat_gasconvert_tool SOURCES gaseq1.cpp convert.cpp)
