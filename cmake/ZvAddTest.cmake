# zv_add_test(name SOURCES ... [LIBS ...] [GUI] [QTEST] [BENCH])
#   One executable per module, registered with CTest.
#   GUI:   the test opens windows or OpenGL contexts; labelled "gui" and run on a virtual X
#          server of its own (with_own_display.sh), so that suites run side by side never share
#          a screen.
#   QTEST: a QtTest case with its own main and its test class declared in the .cpp file, which
#          therefore goes through moc; otherwise GoogleTest's main is linked.
#   BENCH: a Google Benchmark executable, not registered with CTest.
set(ZV_OWN_DISPLAY "${CMAKE_CURRENT_LIST_DIR}/with_own_display.sh")

# What tests and benchmarks share (tests/support/), included as "support/<file>.h". Defined
# here, so that the benchmarks have it in a build without the tests.
add_library(zv_test_support INTERFACE)
add_library(zv::test_support ALIAS zv_test_support)
target_include_directories(zv_test_support INTERFACE ${PROJECT_SOURCE_DIR}/tests)

function(zv_add_test name)
  cmake_parse_arguments(ARG "GUI;QTEST;BENCH" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zv::test_support)
  if(ARG_BENCH)
    target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    return()
  endif()
  if(ARG_QTEST)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  if(ARG_GUI)
    add_test(NAME ${name} COMMAND ${ZV_OWN_DISPLAY} $<TARGET_FILE:${name}>)
    # A window suite on a busy machine waits on software OpenGL and on the analysis' workers,
    # which run at the lowest priority and get little of a loaded machine: bounds for a hang,
    # generous enough for that, the QtTest function's (default five minutes) inside the suite's.
    set_tests_properties(${name} PROPERTIES LABELS gui TIMEOUT 1200)
    if(ARG_QTEST)
      set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=1140000")
    endif()
    # Showing a widget starts Qt's accessibility bridge and its D-Bus thread, and Mesa runs
    # worker threads of its own; uninstrumented Qt, GLib and Mesa synchronise them in ways
    # ThreadSanitizer cannot see. Allocator and system calls made from those libraries do not
    # report; races in our own code still do.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 "TSAN_OPTIONS=string_append::ignore_noninstrumented_modules=1")
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()
