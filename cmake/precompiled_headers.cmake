# Precompiled headers: the standard, Qt and GoogleTest headers that most
# sources include are compiled once per build instead of once per source.
#
# Four precompiled headers, each built once by a small object library and
# reused by every target of its kind (PRECOMPILE_HEADERS_REUSE_FROM):
#   qv_pch_plain          the standard library                  (libraries and programs without Qt Widgets)
#   qv_pch_widgets        the standard library and Qt Widgets   (libraries and programs with Qt Widgets)
#   qv_pch_plain_tests    qv_pch_plain and GoogleTest            (test programs without Qt Widgets)
#   qv_pch_widgets_tests  qv_pch_widgets and GoogleTest          (test programs with Qt Widgets)
# A precompiled header can only be used with the code-generation flags it was
# made with, so every user is compiled position-independent (-fPIC, as Qt
# already asks of every program that uses it) and a target with compile
# options (beyond its folder's) or a symbol visibility of its own compiles
# its headers itself.
# GCC rejects a precompiled header made with other flags (-Winvalid-pch, an
# error under QV_WERROR) rather than using it silently.
#
# The headers are only put in front of each source: every source still
# includes what it uses, so the build without them (QV_PCH=OFF) compiles too.
#
# Off unless asked for (-DQV_PCH=ON): on a part of the test build the headers
# saved about a seventh of the compile time but added half a gigabyte of
# precompiled headers to the build folder, and a compiler cache
# (CMAKE_CXX_COMPILER_LAUNCHER) cannot store compilations that read a
# precompiled header unless it is told to be sloppy about it.

option(QV_PCH "Precompile the standard, Qt and GoogleTest headers once for all targets" OFF)

# Only headers that most sources include: each compilation maps in the whole
# precompiled header, so a header that few sources use costs the others more
# than it saves.
set(QV_PCH_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <utility> <vector>)
set(QV_PCH_WIDGETS_HEADERS
  <QApplication> <QCheckBox> <QComboBox> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPushButton>
  <QRadioButton> <QTimer> <QVBoxLayout> <QWidget>)
set(QV_PCH_TEST_HEADERS <gtest/gtest.h>)

# qv_pch_host(name HEADERS ... LIBS ...): the object library that makes one
# precompiled header.
function(qv_pch_host name)
  cmake_parse_arguments(H "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
  target_link_libraries(${name} PRIVATE ${H_LIBS})
  target_precompile_headers(${name} PRIVATE ${H_HEADERS})
  set_target_properties(${name} PROPERTIES QV_PCH_HOST ON)
endfunction()

if(QV_PCH)
  qv_pch_host(qv_pch_plain HEADERS ${QV_PCH_STANDARD_HEADERS})
  qv_pch_host(qv_pch_widgets HEADERS ${QV_PCH_STANDARD_HEADERS} ${QV_PCH_WIDGETS_HEADERS} LIBS Qt6::Widgets)
  if(QV_BUILD_TESTS)
    qv_pch_host(qv_pch_plain_tests HEADERS ${QV_PCH_STANDARD_HEADERS} ${QV_PCH_TEST_HEADERS}
                LIBS GTest::gtest)
    qv_pch_host(qv_pch_widgets_tests HEADERS ${QV_PCH_STANDARD_HEADERS} ${QV_PCH_WIDGETS_HEADERS} ${QV_PCH_TEST_HEADERS}
                LIBS Qt6::Widgets GTest::gtest)
  endif()
endif()

# qv_links(target pattern result): whether the target links a library whose
# name matches pattern, itself or through any library it links.
function(qv_links target pattern result)
  set(todo ${target})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${pattern}")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(linked ${t} LINK_LIBRARIES)
    get_target_property(passed ${t} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS linked passed)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(lib AND NOT lib MATCHES "NOTFOUND$" AND NOT lib MATCHES "^\\$<")
        list(APPEND todo ${lib})
      endif()
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# qv_use_precompiled_headers(dir): every compiled target of dir and the
# folders below it reuses the precompiled header of its kind.
function(qv_use_precompiled_headers dir)
  if(NOT QV_PCH)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folder_options DIRECTORY ${dir} PROPERTY COMPILE_OPTIONS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(host ${t} QV_PCH_HOST)
    get_target_property(own_options ${t} COMPILE_OPTIONS)
    get_target_property(own_visibility ${t} CXX_VISIBILITY_PRESET)
    if(host OR NOT own_options STREQUAL folder_options OR own_visibility)
      continue()
    endif()
    qv_links(${t} "^Qt6?::Widgets$" widgets)
    qv_links(${t} "^GTest::(gtest|gmock|GTest|GMock)$" tests)
    set(kind qv_pch_plain)
    if(widgets)
      set(kind qv_pch_widgets)
    endif()
    if(tests AND QV_BUILD_TESTS)
      string(APPEND kind _tests)
    endif()
    target_precompile_headers(${t} REUSE_FROM ${kind})
    if(type STREQUAL "EXECUTABLE")
      target_compile_options(${t} PRIVATE -fPIC)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d IN LISTS subdirs)
    qv_use_precompiled_headers(${d})
  endforeach()
endfunction()
