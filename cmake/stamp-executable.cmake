# Appends "DRVSTAMP" and the hex SHA-256 of the file's bytes to FILE.
if(NOT DEFINED FILE)
  message(FATAL_ERROR "FILE is not set")
endif()
file(SHA256 "${FILE}" digest)
file(APPEND "${FILE}" "DRVSTAMP${digest}")
