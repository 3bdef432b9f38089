# Run by CPack on its staging folder before the package is made: strips the installed programs
# as Debian's own packaging does, the symbols not needed for relocation and the .comment and
# .note sections (CPACK_STRIP_FILES alone leaves the compiler's .comment section in place).
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_HUMIX_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
            ${program}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not strip ${program}")
  endif()
endforeach()
