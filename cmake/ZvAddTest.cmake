# zv_add_test(name SOURCES ... [LIBS ...] [GUI] [QTEST] [BENCH])
#   One executable per module, registered with CTest.
#   GUI:   the test opens windows or OpenGL contexts; labelled "gui" so that it runs under Xvfb.
#   QTEST: a QtTest case with its own main; otherwise GoogleTest's main is linked.
#   BENCH: a Google Benchmark executable, not registered with CTest.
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
  add_test(NAME ${name} COMMAND ${name})
  if(ARG_GUI)
    set_tests_properties(${name} PROPERTIES LABELS gui)
  endif()
endfunction()
