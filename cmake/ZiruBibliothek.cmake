# ziru_bibliothek(name [DEPENDS lib...]): one static library per subsystem folder.
# Sources are picked up from the folder so that adding a class needs no edit here.
function(ziru_bibliothek name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT quellen)
    # A subsystem whose first class is still to come: an empty library keeps the links valid.
    set(leer ${CMAKE_CURRENT_BINARY_DIR}/${name}_leer.cpp)
    file(WRITE ${leer} "// empty\n")
    set(quellen ${leer})
  endif()
  add_library(${name} STATIC ${quellen})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ziru_optionen ${ARG_DEPENDS})
endfunction()

# ziru_tests(name LIBS lib...): one test executable per test folder, every case listed by ctest.
function(ziru_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT quellen)
    return()
  endif()
  add_executable(${name} ${quellen})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # No single case may take minutes, also under the sanitizers on a small machine: a case that
  # hangs, or that hits a slow path meant to be gone, fails instead of holding up the run.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
