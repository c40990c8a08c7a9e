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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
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
  # A screen of 1280 x 1024, so that the program's windows fit at their design sizes.
  gtest_discover_tests(
    ${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
               QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/gui/bildschirm.json)
endfunction()
