# vornat_unity(TARGET): the target's files are compiled up to four at a time as one unit (a unity
# build), so the standard and Qt headers they share are read once a unit. The files of one such
# library must not use one name twice, even in an unnamed namespace. The dialog libraries are not
# built so: every dialog file calls its own ids `Id` and its texts `EnglishControlTexts`.
# VORNAT_UNITY_BUILD=OFF compiles every file on its own, as an editor does (scripts/clang_check.sh).
option(VORNAT_UNITY_BUILD "Compile a target's files a few at a time as one unit" ON)
function(vornat_unity name)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VORNAT_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 4)
endfunction()

# vornat_module(NAME SOURCES a.cpp b.cpp DEPS other_lib ...)
# One static library per module folder; a module's folder is its include root's subfolder,
# so sources include "core/formula/dcalk.h" style paths from the project root.
function(vornat_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  vornat_unity(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(M_DEPS)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY VORNAT_CORE_MODULES ${name})
endfunction()

# vornat_test(NAME SOURCES a_test.cpp ... DEPS lib ... [GUI] [SHARDS n] [TIMEOUT s] [ENVIRONMENT VAR=value ...])
# A GoogleTest program registered with CTest as one entry (all its cases in one process, in a
# shuffled order, so a case that depends on another's leftovers shows; the seed is printed),
# labelled "engine". Its main (tests/kit/test_main.cpp) ends a run in which cases skipped and
# none failed with 77, which CTest reports as skipped (SKIP_RETURN_CODE): a skip is no pass.
# A program that runs longer than its time limit fails with its name: TIMEOUT seconds, by
# default VORNAT_TEST_TIMEOUT. The limits are well above the longest runs measured on 2 cores
# (the plain build's tests run twice in one process, GTEST_REPEAT=2, and the sanitizer build's):
# the longest, test_manual, took 36 s, test_chemical_database_tool 26 s (both 300 s), every
# other program 15 s at most. GUI marks a test of windows: it links the test kit
# (vornat_testkit), runs on Qt's offscreen platform (under QT_QPA_PLATFORM=wayland on a Wayland
# compositor the kit starts for it, tests/kit/kit.cpp) and is labelled "gui" (ctest -L gui runs
# only those, -LE gui the rest).
# SHARDS splits a long program's cases over n entries (NAME.1 ... NAME.n, GoogleTest's sharding),
# so it does not hold up a parallel run alone. One case: build/tests/.../NAME --gtest_filter=Suite.Case.
# ENVIRONMENT adds variables to the program's run (a GUI program's own screen: QT_QPA_PLATFORM).
set(VORNAT_TEST_TIMEOUT 120)
function(vornat_test name)
  cmake_parse_arguments(T "GUI" "SHARDS;TIMEOUT" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT ${VORNAT_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_DEPS} vornat_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE VORNAT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Test code is built unoptimised (the code under test keeps its own flags): a test file is
  # mostly GoogleTest's macros, which take several times longer to optimise than to compile.
  # A program's files are compiled up to three as one (a unity build), so GoogleTest's headers
  # are read once a unit: the files of one program must not use one name twice, even in an
  # unnamed namespace. (A fixture in an unnamed namespace is fine: gcc's -Wsubobject-linkage,
  # turned off here, assumes headers; clang has no such warning.)
  # (Unoptimised code takes no _FORTIFY_SOURCE.)
  target_compile_options(${name} PRIVATE -O0 $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage> -U_FORTIFY_SOURCE)
  # (Three at most: a long program's one unit would be the build's last to finish.)
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${VORNAT_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 3)
  set(labels engine)
  set(environment "")
  if(T_GUI)
    target_link_libraries(${name} PRIVATE vornat_testkit)
    set(labels gui)
  endif()
  list(APPEND environment ${T_ENVIRONMENT})
  set(properties LABELS ${labels} TIMEOUT ${T_TIMEOUT} SKIP_RETURN_CODE 77)
  if(NOT T_SHARDS OR T_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name} PROPERTIES ${properties} ENVIRONMENT "${environment}")
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}.${number} COMMAND ${name} --gtest_shuffle)
    set(shard_environment ${environment} GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${shard})
    set_tests_properties(${name}.${number} PROPERTIES ${properties} ENVIRONMENT "${shard_environment}")
  endforeach()
endfunction()

# vornat_test_again(name run ENVIRONMENT ...): the test program `name` run once more, as the test
# name.run, with its own environment and the one given (which wins where both set a variable).
function(vornat_test_again name run)
  cmake_parse_arguments(T "" "" "ENVIRONMENT" ${ARGN})
  foreach(property ENVIRONMENT LABELS TIMEOUT)
    get_test_property(${name} ${property} ${property})
  endforeach()
  add_test(NAME ${name}.${run} COMMAND ${name} --gtest_shuffle)
  set_tests_properties(${name}.${run} PROPERTIES LABELS ${LABELS} TIMEOUT ${TIMEOUT} SKIP_RETURN_CODE 77
                       ENVIRONMENT "${ENVIRONMENT};${T_ENVIRONMENT}")
endfunction()

# vornat_tool_parts(): a tool area's dialogs (and their tests) come in parts, one <part>.cmake
# file per group of dialogs beside the area's CMakeLists.txt; they load only in GUI builds.
macro(vornat_tool_parts)
  if(VORNAT_WITH_GUI)
    file(GLOB parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
    foreach(part ${parts})
      include(${part})
    endforeach()
  endif()
endmacro()
