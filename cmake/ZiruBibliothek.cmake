# ziru_bibliothek(name [AUSSER file...] [DEPENDS lib...]): one static library per subsystem
# folder. Sources are picked up from the folder so that adding a class needs no edit here; AUSSER
# names files that a smaller library of the same folder holds.
function(ziru_bibliothek name)
  cmake_parse_arguments(ARG "" "" "AUSSER;DEPENDS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(datei ${ARG_AUSSER})
    list(REMOVE_ITEM quellen ${CMAKE_CURRENT_SOURCE_DIR}/${datei})
  endforeach()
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

# ziru_tests_anmelden(name [environment...]): every case of the test executable as a test of its
# own, or with ZIRU_TESTS_JE_PROGRAMM the whole executable as one test. The sanitizer run takes
# the second form: a process start under AddressSanitizer costs seconds with Qt, and one process
# per case would cost more than the cases themselves.
option(ZIRU_TESTS_JE_PROGRAMM "Register each test executable as one ctest test" OFF)
function(ziru_tests_anmelden name)
  if(ZIRU_TESTS_JE_PROGRAMM)
    add_test(NAME ${name} COMMAND ${name})
    if(ARGN)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
    endif()
  elseif(ARGN)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT "${ARGN}")
  else()
    # No single case may take minutes, also on a small machine: a case that hangs, or that hits
    # a slow path meant to be gone, fails instead of holding up the run.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endif()
endfunction()

# ziru_testuebersetzung(name): how a test executable is compiled. The test code is optimised less
# than the libraries it tests, which nearly halves its compile time and leaves the libraries as
# they ship.
function(ziru_testuebersetzung name)
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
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
  ziru_testuebersetzung(${name})
  ziru_tests_anmelden(${name})
endfunction()

# ziru_gui_tests(name LIBS lib...): a test executable that opens real windows headless. Its
# main creates the application; every case runs with the offscreen platform and may write
# screenshots into the build folder's "bildschirmfotos".
function(ziru_gui_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT quellen)
    return()
  endif()
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
  add_executable(${name} ${quellen} ${CMAKE_SOURCE_DIR}/tests/gui/GuiMain.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name}
                             PRIVATE ZIRU_BILDSCHIRMFOTOS="${CMAKE_BINARY_DIR}/bildschirmfotos")
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} platform Qt6::Widgets Qt6::Test GTest::gtest
                                        GTest::gmock)
  ziru_testuebersetzung(${name})
  # A screen of 1280 x 1024, so that the program's windows fit at their design sizes.
  ziru_tests_anmelden(
    ${name} QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/gui/bildschirm.json)
endfunction()
