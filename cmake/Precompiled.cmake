# Precompiled headers for the heavy headers that many files of a target include: Qt's, GoogleTest,
# CLI11 and nlohmann-json. Off by default: with the files compiled in batches (EBK_UNITY) a target
# parses them once or twice anyway, and making the precompiled header costs as much (measured on
# the checked build: 565 processor-seconds with them, 541 without). Worth trying with EBK_UNITY=OFF.
option(EBK_PCH "Precompile the heavy third-party headers" OFF)

set(EBK_PCH_QT_GUI <QString> <QImage> <QPainter> <QFont> <QColor> <QRect>)
set(EBK_PCH_QT_WIDGETS ${EBK_PCH_QT_GUI} <QWidget> <QApplication> <QLabel> <QTimer> <QMouseEvent> <QAction>
                       <QMenu>)

# ebk_precompile(target kind...) with kinds: gtest, qt-gui, qt-widgets, qt-test, cli.
function(ebk_precompile target)
  if(NOT EBK_PCH)
    return()
  endif()
  set(headers)
  foreach(kind ${ARGN})
    if(kind STREQUAL "gtest")
      list(APPEND headers <gtest/gtest.h>)
    elseif(kind STREQUAL "qt-gui")
      list(APPEND headers ${EBK_PCH_QT_GUI})
    elseif(kind STREQUAL "qt-widgets")
      list(APPEND headers ${EBK_PCH_QT_WIDGETS})
    elseif(kind STREQUAL "qt-test")
      list(APPEND headers ${EBK_PCH_QT_WIDGETS} <QTest>)
    elseif(kind STREQUAL "cli")
      list(APPEND headers <CLI/CLI.hpp> <nlohmann/json.hpp>)
    else()
      message(FATAL_ERROR "ebk_precompile: unknown kind ${kind}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  target_precompile_headers(${target} PRIVATE ${headers})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without its timestamp a precompiled header can come from the compiler cache.
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
