# noctavel_crlf_copy(SRC DST): copies a committed LF text file into the data
# directory with CR LF line ends, which the program's field reader expects.
function(noctavel_crlf_copy src dst)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -DSRC=${src} -DDST=${dst} -P ${CMAKE_SOURCE_DIR}/cmake/to_crlf.cmake
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/cmake/to_crlf.cmake
    COMMENT "Data file ${dst}")
  set(NOCTAVEL_DATA_OUTPUTS ${NOCTAVEL_DATA_OUTPUTS} ${dst} PARENT_SCOPE)
endfunction()
