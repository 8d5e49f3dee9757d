# Dravone's one icon, drawn once as SVG (packaging/icon/dravone.svg) for
# every system's menus; the bitmaps each system needs are rendered from it
# here, at build time, with rsvg-convert (Debian's librsvg2-bin).
set(DRAVONE_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/icon/dravone.svg)

# dravone_render_icon(OUT SIZE...): the icon as SIZExSIZE pixels PNGs,
# ${CMAKE_BINARY_DIR}/icon/SIZExSIZE/dravone.png; OUT gets their paths, for
# the DEPENDS of a target in the calling folder. One call a build folder,
# with every size that build needs: a file has only one rule that makes it.
function(dravone_render_icon out)
  find_program(DRAVONE_RSVG_CONVERT rsvg-convert REQUIRED)
  set(made)
  foreach(size ${ARGN})
    set(dir ${CMAKE_BINARY_DIR}/icon/${size}x${size})
    add_custom_command(OUTPUT ${dir}/dravone.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${DRAVONE_RSVG_CONVERT} --width ${size} --height ${size}
              --output ${dir}/dravone.png ${DRAVONE_ICON_SVG}
      DEPENDS ${DRAVONE_ICON_SVG}
      VERBATIM)
    list(APPEND made ${dir}/dravone.png)
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()
