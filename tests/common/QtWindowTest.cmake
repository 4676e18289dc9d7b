# SPDX-License-Identifier: GPL-3.0-or-later
# A Qt Test program on the real window, run on Qt's offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

function(add_window_test name source)
  add_executable(${name} ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
  target_link_libraries(${name} PRIVATE window Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
