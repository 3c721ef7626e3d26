# pg_game_module(NAME name PREFIX Prefix ENTRY RegisterXModule [DEPENDS lib...])
# A game folder's CMakeLists.txt calls this once: every .cpp of the folder goes into the library
# pg_<name>, and the program calls pg::<ENTRY>(eng::Module&) at start-up to register the folder's
# behaviour types, art pieces and clips (named "<Prefix>.<piece>"). DEPENDS names the libraries of
# other modules it builds on (pg_sensors, say); the framework is always there.
function(pg_game_module)
  cmake_parse_arguments(M "" "NAME;PREFIX;ENTRY" "DEPENDS" ${ARGN})
  if(NOT M_NAME OR NOT M_PREFIX OR NOT M_ENTRY)
    message(FATAL_ERROR "pg_game_module in ${CMAKE_CURRENT_SOURCE_DIR} needs NAME, PREFIX and ENTRY")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(pg_${M_NAME} STATIC ${sources})
  target_link_libraries(pg_${M_NAME} PUBLIC pg_framework ${M_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY PG_GAME_MODULES "${M_NAME}|${M_PREFIX}|${M_ENTRY}")
endfunction()

# pg_game_tests(NAME name [LIBS lib...]) in tests/games/<group>/<name>/: every .cpp of the folder
# into one test program, linked with the game's library and the shared scene fixture.
function(pg_game_tests)
  cmake_parse_arguments(T "" "NAME" "LIBS" ${ARGN})
  if(NOT TARGET pg_${T_NAME} OR NOT TARGET pg_testsupport)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(games_${T_NAME}_tests ${sources})
  target_include_directories(games_${T_NAME}_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(games_${T_NAME}_tests PRIVATE pg_${T_NAME} ${T_LIBS} pg_testsupport GTest::gtest_main)
  gtest_discover_tests(games_${T_NAME}_tests DISCOVERY_TIMEOUT 60)
endfunction()
