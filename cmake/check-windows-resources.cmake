# Fails unless FILE, a linked Windows program or the installer, carries the
# manifest MANIFEST byte for byte, that manifest is well-formed XML, and the
# file has version information for VERSION under its own name, with the
# company and a copyright notice. Reads the file's resources back
# with windres, which writes them out as resource script.
foreach(name FILE MANIFEST VERSION WINDRES XMLLINT WORK_DIR)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
get_filename_component(file_name "${FILE}" NAME)

execute_process(COMMAND ${XMLLINT} --noout ${MANIFEST}
  RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${MANIFEST} is not well-formed XML:\n${errors}")
endif()

# The script text of resources of type 24 (RT_MANIFEST), id 1: the lines
# between BEGIN and END.
function(manifest_script resources result)
  string(FIND "${resources}" "\n1 24 /* RT_MANIFEST */" start)
  if(start EQUAL -1)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${resources}" ${start} -1 rest)
  string(FIND "${rest}" "\nBEGIN\n" begin)
  string(FIND "${rest}" "\nEND\n" end)
  math(EXPR length "${end} - ${begin}")
  string(SUBSTRING "${rest}" ${begin} ${length} body)
  set(${result} "${body}" PARENT_SCOPE)
endfunction()

function(read_resources input result)
  execute_process(COMMAND ${WINDRES} -i ${input} -O rc
    RESULT_VARIABLE failed OUTPUT_VARIABLE resources ERROR_VARIABLE errors)
  if(failed)
    message(FATAL_ERROR "cannot read the resources of ${input}: ${errors}")
  endif()
  set(${result} "${resources}" PARENT_SCOPE)
endfunction()

read_resources(${FILE} program)
file(WRITE ${WORK_DIR}/manifest-alone.rc "1 24 \"${MANIFEST}\"\n")
read_resources(${WORK_DIR}/manifest-alone.rc alone)
manifest_script("${program}" carried)
manifest_script("${alone}" expected)
if(carried STREQUAL "")
  message(FATAL_ERROR "${FILE} carries no manifest")
endif()
if(NOT carried STREQUAL expected)
  message(FATAL_ERROR "the manifest in ${FILE} is not ${MANIFEST}")
endif()

foreach(line
    "\n1 VERSIONINFO"
    "VALUE \"ProductVersion\", \"${VERSION}\""
    "VALUE \"OriginalFilename\", \"${file_name}\""
    "VALUE \"CompanyName\", \"Software Quarnel\""
    "VALUE \"LegalCopyright\", ")
  string(FIND "${program}" "${line}" found)
  if(found EQUAL -1)
    string(STRIP "${line}" line)
    message(FATAL_ERROR "${FILE} has no version information: no ${line}")
  endif()
endforeach()
