# Every program executable carries a trailer with the SHA-256 of the bytes
# before it; the program checks it at start. The stamp must be the last step
# of the build, so nothing may strip or patch the file afterwards.
set(DRAVONE_STAMP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/stamp-executable.cmake)

function(dravone_stamp target)
  dravone_drop_comment(${target})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}>
            -P ${DRAVONE_STAMP_SCRIPT}
    VERBATIM)
endfunction()
