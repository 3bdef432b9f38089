# Finds libcsv, the C library that reads and writes CSV (Debian: libcsv-dev; it ships no CMake or
# pkg-config files). Gives CSV_FOUND, CSV_INCLUDE_DIR, CSV_LIBRARY and the imported target
# CSV::CSV. CSV_INCLUDE_DIR and CSV_LIBRARY may be given on the command line to use another copy.
# A build that compiles libcsv from its source (cmake/windows_target.cmake) has made CSV::CSV.
if(TARGET CSV::CSV)
  set(CSV_FOUND TRUE)
  return()
endif()
find_path(CSV_INCLUDE_DIR csv.h DOC "Folder of libcsv's csv.h")
find_library(CSV_LIBRARY csv DOC "libcsv's library")

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CSV
  REQUIRED_VARS CSV_LIBRARY CSV_INCLUDE_DIR
  REASON_FAILURE_MESSAGE "libcsv (csv.h and libcsv) is needed by the converter: install the Debian package libcsv-dev (scripts/deps does), or give CSV_INCLUDE_DIR and CSV_LIBRARY."
)

if(CSV_FOUND AND NOT TARGET CSV::CSV)
  add_library(CSV::CSV UNKNOWN IMPORTED)
  set_target_properties(CSV::CSV PROPERTIES
    IMPORTED_LOCATION "${CSV_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CSV_INCLUDE_DIR}"
  )
endif()
mark_as_advanced(CSV_INCLUDE_DIR CSV_LIBRARY)
