vornat_test(test_periodic_tool GUI
  SOURCES periodes_test.cpp
  DEPS vornat_periodic_tool vornat_testkit)
