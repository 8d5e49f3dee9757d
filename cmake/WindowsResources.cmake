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

# The icon as Windows takes it, build/.../icon/dravone.ico: the drawing
# rendered at every size the shell asks for (Explorer's lists at 16 to 48,
# its large views at 64 to 256, 150 and 200 % scaling between), each one
# bitmap, 256 stored as PNG (icoutils' icotool). Target dravone_windows_icon.
set(DRAVONE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/icon/dravone.ico)
dravone_render_icon(icon_pngs 16 24 32 48 64 128 256)
find_program(DRAVONE_ICOTOOL icotool REQUIRED)
set(icon_bitmaps ${icon_pngs})
list(FILTER icon_bitmaps EXCLUDE REGEX "/256x256/")
add_custom_command(OUTPUT ${DRAVONE_WINDOWS_ICON}
  COMMAND ${DRAVONE_ICOTOOL} --create --output=${DRAVONE_WINDOWS_ICON}
          ${icon_bitmaps} --raw=${CMAKE_BINARY_DIR}/icon/256x256/dravone.png
  DEPENDS ${icon_pngs}
  VERBATIM)
add_custom_target(dravone_windows_icon DEPENDS ${DRAVONE_WINDOWS_ICON})

# dravone_windows_resources(TARGET DESCRIPTION [ICON] [DATA NAME FILE...]):
# the manifest and version information, with the icon (for the program the
# shortcuts start; the others keep the generic one) and files of data
# under their names (RT_RCDATA) when asked.
function(dravone_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ICON" "" "DATA")
  set(DRAVONE_PROGRAM_NAME ${target})
  set(DRAVONE_DESCRIPTION ${description})
  set(DRAVONE_MORE_RESOURCES "")
  set(depends "")
  if(arg_ICON)
    string(APPEND DRAVONE_MORE_RESOURCES
           "1 ICON \"${DRAVONE_WINDOWS_ICON}\"\n")
    list(APPEND depends ${DRAVONE_WINDOWS_ICON})
    add_dependencies(${target} dravone_windows_icon)
  endif()
  while(arg_DATA)
    list(POP_FRONT arg_DATA name file)
    string(APPEND DRAVONE_MORE_RESOURCES "${name} RCDATA \"${file}\"\n")
    list(APPEND depends ${file})
  endwhile()

  set(out ${CMAKE_CURRENT_BINARY_DIR})
  set(DRAVONE_MANIFEST ${out}/${target}.exe.manifest)
  configure_file(${DRAVONE_RESOURCES_DIR}/dravone.exe.manifest.in
                 ${DRAVONE_MANIFEST} @ONLY)
  configure_file(${DRAVONE_RESOURCES_DIR}/dravone.rc.in ${out}/${target}.rc
                 @ONLY)
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  set_source_files_properties(${out}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${DRAVONE_MANIFEST};${depends}")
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
