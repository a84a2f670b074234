# Runs the converter over an empty folder: it must fail, name the missing file and the package
# that installs it, and leave no output behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/dictd)
execute_process(
    COMMAND ${CONVERTER} --dictd-dir ${WORK}/dictd --content ${WORK}/phrases.bin
            --text ${WORK}/phrases.tsv --size-header ${WORK}/size.h
    RESULT_VARIABLE result
    ERROR_VARIABLE message)
if(result EQUAL 0)
    message(FATAL_ERROR "the converter succeeded without its dictionaries")
endif()
if(NOT message MATCHES "${WORK}/dictd/mueller7.index" OR NOT message MATCHES "mueller7-dict")
    message(FATAL_ERROR "the message names neither the file nor the package: ${message}")
endif()
file(GLOB left ${WORK}/phrases* ${WORK}/size*)
if(left)
    message(FATAL_ERROR "the converter left files behind: ${left}")
endif()
message(STATUS "the converter failed as it should: ${message}")
