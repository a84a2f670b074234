# Runs the converter with an input missing: first over an empty dictd folder, then with the
# dictionaries but an empty WordNet folder. Each time it must fail, name the missing file and
# the package that installs it, and leave no output behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/dictd ${WORK}/wordnet)

function(expect_failure dictd_dir missing_file package)
    execute_process(
        COMMAND ${CONVERTER} --dictd-dir ${dictd_dir} --wordnet-dir ${WORK}/wordnet
                --content ${WORK}/phrases.bin --text ${WORK}/phrases.tsv
                --size-header ${WORK}/size.h --compounds ${WORK}/compounds.tsv
        RESULT_VARIABLE result
        ERROR_VARIABLE message)
    if(result EQUAL 0)
        message(FATAL_ERROR "the converter succeeded without ${missing_file}")
    endif()
    if(NOT message MATCHES "${missing_file}" OR NOT message MATCHES "${package}")
        message(FATAL_ERROR "the message names neither the file nor the package: ${message}")
    endif()
    file(GLOB left ${WORK}/phrases* ${WORK}/size* ${WORK}/compounds*)
    if(left)
        message(FATAL_ERROR "the converter left files behind: ${left}")
    endif()
    message(STATUS "the converter failed as it should: ${message}")
endfunction()

expect_failure(${WORK}/dictd ${WORK}/dictd/mueller7.index mueller7-dict)
expect_failure(${DICTD_DIR} ${WORK}/wordnet/index.noun wordnet-base)
