# Run by CPack on its staging folder before the packages are made: strips the installed programs
# and the Python extension as Debian's own packaging does, the symbols not needed for relocation
# and the .comment and .note sections (CPACK_STRIP_FILES alone leaves the compiler's .comment
# section in place). One package stages below the folder itself, several (one per component)
# below a folder each.
set(staging "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
set(prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB binaries
  "${staging}${prefix}/bin/*"
  "${staging}/*${prefix}/bin/*"
  "${staging}${prefix}/lib/python3/dist-packages/*/*.so"
  "${staging}/*${prefix}/lib/python3/dist-packages/*/*.so")
foreach(binary IN LISTS binaries)
  execute_process(
    COMMAND ${CPACK_HUMIX_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
            ${binary}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not strip ${binary}")
  endif()
endforeach()
