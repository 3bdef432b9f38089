# cmake -DROW=NAME -DSOURCE=DIR -DSCRATCH=DIR -DGENERATOR=G -DCXX=COMPILER -P configure_check.cmake
# Configures SOURCE in SCRATCH (the engines and the converter only) as row NAME says and checks
# the outcome; a failed check ends with FATAL_ERROR.
file(REMOVE_RECURSE ${SCRATCH})
set(lean -DHUMIX_BUILD_UI=OFF -DHUMIX_BUILD_TESTS=OFF -DHUMIX_BUILD_BENCH=OFF
         -DHUMIX_BUILD_PYTHON=OFF -DCMAKE_CXX_COMPILER=${CXX})

# configure(ARGS...): result in status, both streams in output.
macro(configure)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${SCRATCH} -G ${GENERATOR} ${lean} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
endmacro()

function(expect_configured)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the configuration failed:\n${output}")
  endif()
endfunction()

function(expect_cache name value)
  file(STRINGS ${SCRATCH}/CMakeCache.txt line REGEX "^${name}:[A-Z]+=")
  string(REGEX REPLACE "^[^=]*=" "" got "${line}")
  if(NOT got STREQUAL value)
    message(FATAL_ERROR "${name} is \"${got}\", not \"${value}\"")
  endif()
endfunction()

# The compile command of one source of the core, as the build runs it.
function(compile_command out)
  file(READ ${SCRATCH}/compile_commands.json commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file MATCHES "calc/extended\\.cpp$")
      string(JSON command GET "${commands}" ${i} command)
      set(${out} "${command}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "calc/extended.cpp is not compiled")
endfunction()

# expect_holds(TEXT PIECE WHAT): TEXT holds PIECE, else WHAT (and TEXT) is the failure.
function(expect_holds text piece what)
  string(FIND "${text}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: ${text}")
  endif()
endfunction()

function(expect_failure_saying text)
  if(status EQUAL 0)
    message(FATAL_ERROR "the configuration went ahead")
  endif()
  expect_holds("${output}" "${text}" "the message does not say \"${text}\"")
endfunction()

if(ROW STREQUAL "PackagerFlagsReachTheCompiler")
  # As scripts/package configures: its Release flags replace the project's default.
  configure(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-DPACKAGER_RELEASE_MARK -O1"
            -DCMAKE_CXX_FLAGS=-DPACKAGER_MARK)
  expect_configured()
  expect_cache(CMAKE_BUILD_TYPE Release)
  expect_cache(CMAKE_CXX_FLAGS_RELEASE "-DPACKAGER_RELEASE_MARK -O1")
  compile_command(command)
  foreach(flag -DPACKAGER_MARK "-DPACKAGER_RELEASE_MARK -O1")
    expect_holds("${command}" "${flag}" "\"${flag}\" does not reach the compiler")
  endforeach()
  if(command MATCHES "-O2")
    message(FATAL_ERROR "the project's -O2 still reaches the compiler: ${command}")
  endif()
elseif(ROW STREQUAL "DefaultsWithoutOptions")
  configure()
  expect_configured()
  expect_cache(CMAKE_BUILD_TYPE RelWithDebInfo)
  expect_cache(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
elseif(ROW STREQUAL "MissingLibcsvNamed")
  # csv.h out of sight: the converter's library is not there.
  configure(-DCMAKE_IGNORE_PATH=/usr/include)
  expect_failure_saying("libcsv-dev")
elseif(ROW STREQUAL "FuzzNeedsClang")
  if(CXX MATCHES "clang")
    return()  # the row is about a compiler other than clang
  endif()
  configure(-DHUMIX_BUILD_FUZZ=ON)
  expect_failure_saying("HUMIX_BUILD_FUZZ needs clang")
else()
  message(FATAL_ERROR "unknown row ${ROW}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
