# CMake 3.25's moc step does not depend on a target's list of sources, so a Q_OBJECT file
# that arrives in an existing build folder (a new file, a merge) would never be moc'ed. The
# list is written to a file that changes only when the list does, and the moc step depends
# on it.
function(rerun_moc_when_sources_change target)
  get_target_property(sources ${target} SOURCES)
  string(REPLACE ";" "\n" listing "${sources}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt CONTENT "${listing}\n")
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
endfunction()

# A static library of the window's code from every .cpp and .h of its folder and its area folders but those named.
function(add_qt_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  rerun_moc_when_sources_change(${name})
endfunction()
