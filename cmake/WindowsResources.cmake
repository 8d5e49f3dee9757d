# dravone.exe carries a manifest and version information, compiled with
# windres. A check after linking, before the stamp, fails the build when the
# linked file lacks either or its manifest is not well-formed XML: Windows
# refuses to start a program whose manifest it cannot read.
enable_language(RC)
find_program(DRAVONE_XMLLINT xmllint REQUIRED)
set(DRAVONE_RESOURCES_DIR ${PROJECT_SOURCE_DIR}/src/platform/win32/resources)
set(DRAVONE_RESOURCES_CHECK
  ${CMAKE_CURRENT_LIST_DIR}/check-windows-resources.cmake)

# Windows numbers a version in four parts: the programs' and the
# installer's.
set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR}
    ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
list(TRANSFORM parts REPLACE "^$" "0")
list(APPEND parts 0 0 0 0)
list(SUBLIST parts 0 4 parts)
list(JOIN parts "." DRAVONE_VERSION_QUAD)
list(JOIN parts "," DRAVONE_VERSION_COMMAS)
# The notice the programs and the installer carry.
set(DRAVONE_COPYRIGHT "© 2026 Software Quarnel")

function(dravone_windows_resources target description)
  set(DRAVONE_PROGRAM_NAME ${target})
  set(DRAVONE_DESCRIPTION ${description})

  set(out ${CMAKE_CURRENT_BINARY_DIR})
  set(DRAVONE_MANIFEST ${out}/${target}.exe.manifest)
  configure_file(${DRAVONE_RESOURCES_DIR}/dravone.exe.manifest.in
                 ${DRAVONE_MANIFEST} @ONLY)
  configure_file(${DRAVONE_RESOURCES_DIR}/dravone.rc.in ${out}/${target}.rc
                 @ONLY)
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  set_source_files_properties(${out}/${target}.rc PROPERTIES
    OBJECT_DEPENDS ${DRAVONE_MANIFEST})
  set_target_properties(${target} PROPERTIES
    DRAVONE_MANIFEST ${DRAVONE_MANIFEST})

  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
            -DFILE=$<TARGET_FILE:${target}>
            -DMANIFEST=${DRAVONE_MANIFEST}
            -DVERSION=${PROJECT_VERSION}
            -DWINDRES=${CMAKE_RC_COMPILER}
            -DXMLLINT=${DRAVONE_XMLLINT}
            -DWORK_DIR=${out}
            -P ${DRAVONE_RESOURCES_CHECK}
    VERBATIM)
endfunction()
