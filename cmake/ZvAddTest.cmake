# zv_add_test(name SOURCES ... [LIBS ...] [GUI] [QTEST] [BENCH])
#   One executable per module, registered with CTest.
#   GUI:   the test opens windows or OpenGL contexts; labelled "gui" and run on a virtual X
#          server of its own (with_own_display.sh), so that suites run side by side never share
#          a screen.
#   QTEST: a QtTest case with its own main; otherwise GoogleTest's main is linked.
#   BENCH: a Google Benchmark executable, not registered with CTest.
set(ZV_OWN_DISPLAY "${CMAKE_CURRENT_LIST_DIR}/with_own_display.sh")

function(zv_add_test name)
  cmake_parse_arguments(ARG "GUI;QTEST;BENCH" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ARG_BENCH)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    return()
  endif()
  if(ARG_QTEST)
    target_link_libraries(${name} PRIVATE Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  if(ARG_GUI)
    add_test(NAME ${name} COMMAND ${ZV_OWN_DISPLAY} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES LABELS gui)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
