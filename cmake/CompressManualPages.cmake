# Run by CPack on its staging folder before the package is made: every manual
# page becomes PAGE.gz, compressed the reproducible way (no name, no time).
file(GLOB_RECURSE staged_files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER staged_files INCLUDE REGEX "/share/man/([a-z_A-Z.@]+/)?man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS staged_files)
  execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Cannot compress ${page}")
  endif()
endforeach()
