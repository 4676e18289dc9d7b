# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening for the builds that are shipped: the flags that dpkg-buildflags gives with
# every hardening feature on (stack protector, fortified functions, full RELRO with immediate
# binding; the compiler makes PIE by default). Only for release builds: fortification needs the
# optimiser, so a debug build would only warn, and the sanitizers bring their own checks.
option(QUADRIVELMONTAXIER_HARDENING "Debian's hardening flags for release builds" ON)

if(QUADRIVELMONTAXIER_HARDENING AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT QUADRIVELMONTAXIER_SANITIZE AND NOT QUADRIVELMONTAXIER_FUZZ)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
      # Run in the source folder, so that its file-prefix-map keeps the build path out of the binary.
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${DPKG_BUILDFLAGS} --get ${kind}
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags_${kind} UNIX_COMMAND "${flags}")
    endforeach()
  else()
    set(flags_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(flags_CXXFLAGS -fstack-protector-strong -fstack-clash-protection -Wformat
                       -Werror=format-security)
    set(flags_LDFLAGS -Wl,-z,relro -Wl,-z,now)
  endif()
  list(JOIN flags_CPPFLAGS " " shown_CPPFLAGS)
  list(JOIN flags_CXXFLAGS " " shown_CXXFLAGS)
  list(JOIN flags_LDFLAGS " " shown_LDFLAGS)
  message(STATUS "Hardening: ${shown_CPPFLAGS} ${shown_CXXFLAGS} ${shown_LDFLAGS}")
  add_compile_options(${flags_CPPFLAGS} ${flags_CXXFLAGS})
  add_link_options(${flags_LDFLAGS})
endif()
