# ballsort_test(NAME SOURCES ... LIBS ... [THREADS]): one GoogleTest executable registered with CTest.
# Every test links ballsort_test_support (tests/support): the helpers tests share.
# THREADS marks tests whose process runs more than one thread (a worker, the advert provider,
# the solver's pool, SDL's sound thread): only they are built and run in the ThreadSanitizer
# build (target "tsan_tests"), the rest run plain and under ASan/UBSan.
if(NOT TARGET tsan_tests)
  add_custom_target(tsan_tests)
endif()

# What every test file is compiled with, also the shared helpers, whose precompiled gtest header
# each test reuses (it must be built with the same flags to be usable).
function(ballsort_test_compile_options target)
  if(BALLSORT_SANITIZE)
    # The test bodies themselves need no optimising, and instrumented test macros are slow to
    # compile optimised; the code under test keeps the build's level.
    target_compile_options(${target} PRIVATE -O0)
  endif()
  target_compile_definitions(${target} PRIVATE BALLSORT_RESOURCES_DIR="${BALLSORT_RESOURCES_DIR}")
endfunction()

function(ballsort_test name)
  cmake_parse_arguments(T "THREADS" "" "SOURCES;LIBS" ${ARGN})
  # In the ThreadSanitizer build the other tests still exist as targets (so their folders can
  # configure them further) but are neither built by default nor registered.
  if(BALLSORT_SANITIZE STREQUAL "thread" AND NOT T_THREADS)
    add_executable(${name} EXCLUDE_FROM_ALL ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} ballsort_test_support GTest::gtest GTest::gtest_main
      Threads::Threads)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ballsort_test_support GTest::gtest GTest::gtest_main
      Threads::Threads)
  ballsort_test_compile_options(${name})
  target_precompile_headers(${name} REUSE_FROM ballsort_test_support)
  include(GoogleTest)
  # One label each: gtest_discover_tests flattens a list value to its first item.
  set(label unit)
  if(T_THREADS)
    set(label threads)
    add_dependencies(tsan_tests ${name})
  endif()
  # One variable per property, for the same reason.
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${label} ENVIRONMENT "SDL_VIDEODRIVER=offscreen"
      ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
