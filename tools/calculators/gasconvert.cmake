# The Gas equations and Unit conversions dialogs, with their computation in plain functions.
vornat_tool_library(vornat_gasconvert_tool
                    SOURCES gaseq1_solve.cpp gaseq1.cpp convert_units.cpp convert.cpp
                    DEPS vornat_numbers vornat_settings)
