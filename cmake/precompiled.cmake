# Precompiled headers. Parsing the Qt widget headers and GoogleTest costs more
# than compiling most of our files; each set below is compiled once and the
# libraries and test programs include it first (target_precompile_headers).
#
# With GCC the targets of one set share a single precompiled header
# (REUSE_FROM a small donor library). GCC uses it only when the macros it was
# made with are defined the same way, so the donor links no more than every
# user does (Qt6::Widgets, GoogleTest for the tests) and -Winvalid-pch names
# any target where it would silently be skipped. Clang refuses a mismatching
# precompiled header outright, so there each target makes its own.
#
# The sets hold Qt and the standard library only (plus the engine's chief
# header for the engine): headers that change with our own code would
# recompile every file of a target on each edit.
#
# Off by default: on our 8-core build machine (a virtual machine) a clean
# build with it is slower, not faster. Each compile maps the 100-200 MB
# precompiled header and the system time spent on its pages (a third of all
# CPU time at -j8) outweighs the parsing it saves; alone, a window file
# compiles a third faster with it. -DTAVINOR_PCH=ON turns it on.
option(TAVINOR_PCH "Use precompiled headers" OFF)

set(TAVINOR_PCH_STD
  <algorithm> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
  <map> <memory> <string> <utility> <vector>)
set(TAVINOR_PCH_QT
  <QAction> <QCheckBox> <QComboBox> <QCoreApplication> <QDir> <QFile> <QFileInfo>
  <QGroupBox> <QHBoxLayout> <QIcon> <QImage> <QLabel> <QList> <QObject> <QPainter>
  <QPixmap> <QPushButton> <QSettings> <QString> <QStringList> <QTimer> <QVBoxLayout>
  <QVariant> <QWidget>)
# QtTest only in the parts that do not test QT_*_LIB macros (those differ
# between test programs).
set(TAVINOR_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <QtTest/qtestcase.h> <QtTest/qsignalspy.h>)

# A donor: an object library of one empty file whose precompiled header the
# users reuse.
function(tavinor_pch_donor name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LIBS")
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The donor of a shared precompiled header.\n")
  endif()
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  set_property(TARGET ${name} PROPERTY TAVINOR_PCH_HEADERS "${ARG_HEADERS}")
endfunction()

# tavinor_use_pch(<target> <donor>): <target> compiles with the donor's set.
function(tavinor_use_pch target donor)
  if(NOT TAVINOR_PCH)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM ${donor})
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  else()
    get_target_property(headers ${donor} TAVINOR_PCH_HEADERS)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

if(TAVINOR_PCH)
  tavinor_pch_donor(tavinor_pch_qt
    HEADERS ${TAVINOR_PCH_STD} ${TAVINOR_PCH_QT}
    LIBS Qt6::Core Qt6::Gui Qt6::Widgets)
endif()
