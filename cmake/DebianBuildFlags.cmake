# The hardening Debian builds its own packages with, in the optimised Linux
# builds (the release build, which is also the package's, and the tests' of
# it): what `dpkg-buildflags` gives with every hardening feature on, less its
# -g and -O2 (the build type chooses those; -g would only be stripped again).
# Debian 12's dpkg knows nothing yet of stack-clash protection and CET, which
# its compilers have: those are added here when the compiler takes them.
# Fortification needs the optimiser, so debug builds (the sanitizers', the
# fuzzers') go without.
# The compilers' names and versions (.comment) serve no one at run time;
# Debian strips them from its packages. Taken out after linking, before the
# program is stamped (dravone_stamp comes after this in a target's steps).
function(dravone_drop_comment target)
  if(NOT WIN32)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
              $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()

if(WIN32 OR CMAKE_CROSSCOMPILING)
  return()
endif()

include(CheckCXXCompilerFlag)

find_program(DRAVONE_DPKG_BUILDFLAGS dpkg-buildflags)
set(dravone_hardening_cxx)
set(dravone_hardening_c)
set(dravone_hardening_link)
if(DRAVONE_DPKG_BUILDFLAGS)
  # dravone_dpkg_flags(OUT NAME): one of dpkg-buildflags' variables, as a list.
  function(dravone_dpkg_flags out name)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              "DEB_${name}_MAINT_STRIP=-g -O2"
              ${DRAVONE_DPKG_BUILDFLAGS} --get ${name}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()
  dravone_dpkg_flags(cppflags CPPFLAGS)
  dravone_dpkg_flags(cxxflags CXXFLAGS)
  dravone_dpkg_flags(cflags CFLAGS)
  dravone_dpkg_flags(dravone_hardening_link LDFLAGS)
  set(dravone_hardening_cxx ${cppflags} ${cxxflags})
  set(dravone_hardening_c ${cppflags} ${cflags})
else()
  message(STATUS "No dpkg-buildflags: building without Debian's hardening")
endif()

foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "dravone_has${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known} AND NOT flag IN_LIST dravone_hardening_cxx)
    list(APPEND dravone_hardening_cxx ${flag})
    list(APPEND dravone_hardening_c ${flag})
  endif()
endforeach()

set(dravone_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options(
  "$<$<AND:${dravone_optimised},$<COMPILE_LANGUAGE:CXX>>:${dravone_hardening_cxx}>"
  "$<$<AND:${dravone_optimised},$<COMPILE_LANGUAGE:C>>:${dravone_hardening_c}>")
add_link_options("$<${dravone_optimised}:${dravone_hardening_link}>")
