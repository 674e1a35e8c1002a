# A rebuild keeps the analyst's files: the shipped files in the program
# folder are changed as an analyst would change them (a company saved in the
# demo database, a working database recorded in the names database, the
# country switched, the lock file rewritten, a log left beside the demo
# database by a killed run), the step's program is relinked and the step run
# again, and every file is found as the analyst left it. The program folder's
# own files are moved aside untouched while the test works on copies of them,
# and moved back afterwards.
#
#   cmake -DBUILD_DIR=... -DPROGRAM_DIR=... -DSTEP_PROGRAM=... -DSQLITE3=... -P rebuild_keeps_analyst_files.cmake

foreach(v BUILD_DIR PROGRAM_DIR STEP_PROGRAM SQLITE3)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} is not given")
  endif()
endforeach()

set(names DBNames.mdb DEMODB2.mdb AdjFile.txt Quarvel.ini)
set(side DEMODB2.mdb-wal)
string(RANDOM LENGTH 10 tag)
set(backup "${BUILD_DIR}/rebuild_test_backup_${tag}")

# Ends the test; the program folder's own files, if moved aside, go back first.
set(moved_aside FALSE)
function(stop text)
  if(moved_aside)
    foreach(n IN LISTS names)
      if(EXISTS "${backup}/${n}")
        file(RENAME "${backup}/${n}" "${PROGRAM_DIR}/${n}")
      endif()
    endforeach()
    file(REMOVE "${PROGRAM_DIR}/${side}")
    file(REMOVE_RECURSE "${backup}")
  endif()
  message(FATAL_ERROR "${text}")
endfunction()

function(run_build)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target shipped_files
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    stop("The build of shipped_files failed:\n${out}")
  endif()
  set(build_output "${out}" PARENT_SCOPE)
endfunction()

function(sql file statement)
  execute_process(COMMAND "${SQLITE3}" "${PROGRAM_DIR}/${file}" "${statement}" RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    stop("sqlite3 ${file}: ${err}")
  endif()
endfunction()

# The test rebuilds only the step and its program: in a build tree that is
# not up to date (sources changed since it was built) it would rebuild
# libraries other tests are running, so it is skipped there.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target shipped_files -- -n
                RESULT_VARIABLE rc OUTPUT_VARIABLE plan ERROR_VARIABLE plan)
string(REGEX MATCHALL "\\[[0-9]+/[0-9]+\\][^\n]*" steps "${plan}")
foreach(step IN LISTS steps)
  if(NOT step MATCHES "Placing the shipped files")
    message("SKIPPED: the build tree is not up to date (${step}); build it first")
    return()
  endif()
endforeach()
if(NOT rc EQUAL 0 OR NOT steps)
  message("SKIPPED: the build's plan could not be read (a Ninja build is needed)")
  return()
endif()

# The files as they are now, moved aside untouched; the test works on copies.
run_build()
file(MAKE_DIRECTORY "${backup}")
foreach(n IN LISTS names)
  file(RENAME "${PROGRAM_DIR}/${n}" "${backup}/${n}")
  file(COPY "${backup}/${n}" DESTINATION "${PROGRAM_DIR}")
endforeach()
set(moved_aside TRUE)

set(failed "")
# The same test body with and without a log beside the demo database.
foreach(with_log FALSE TRUE)
  # The analyst's changes.
  sql(DEMODB2.mdb "UPDATE Companies SET CName = 'Analyst Pty Ltd' WHERE CCode = (SELECT MIN(CCode) FROM Companies)")
  sql(DBNames.mdb "INSERT INTO NameTable (dbName, dbPath) VALUES ('Analyst', '/home/analyst/Analyst.mdb')")
  file(READ "${PROGRAM_DIR}/Quarvel.ini" ini)
  string(REPLACE "Country Last Accessed = AUS" "Country Last Accessed = US " ini "${ini}")
  file(WRITE "${PROGRAM_DIR}/Quarvel.ini" "${ini}")
  file(APPEND "${PROGRAM_DIR}/AdjFile.txt" "")
  file(TOUCH "${PROGRAM_DIR}/AdjFile.txt")
  if(with_log)
    file(WRITE "${PROGRAM_DIR}/${side}" "a log a killed run left behind")
  endif()
  set(before "")
  foreach(n IN LISTS names side)
    if(EXISTS "${PROGRAM_DIR}/${n}")
      file(SHA256 "${PROGRAM_DIR}/${n}" hash)
      file(TIMESTAMP "${PROGRAM_DIR}/${n}" stamp "%s")
      list(APPEND before "${n}:${hash}:${stamp}")
    endif()
  endforeach()

  # The step's program relinked, and the step run again.
  file(REMOVE "${STEP_PROGRAM}")
  run_build()
  if(NOT EXISTS "${STEP_PROGRAM}")
    stop("The build did not make ${STEP_PROGRAM} again")
  endif()

  set(after "")
  foreach(n IN LISTS names side)
    if(EXISTS "${PROGRAM_DIR}/${n}")
      file(SHA256 "${PROGRAM_DIR}/${n}" hash)
      file(TIMESTAMP "${PROGRAM_DIR}/${n}" stamp "%s")
      list(APPEND after "${n}:${hash}:${stamp}")
    endif()
  endforeach()
  if(NOT before STREQUAL after)
    list(APPEND failed "with_log=${with_log}: before ${before}, after ${after}")
  endif()
  file(REMOVE "${PROGRAM_DIR}/${side}")
endforeach()

# A file the analyst removed is placed again.
file(REMOVE "${PROGRAM_DIR}/Quarvel.ini")
run_build()
if(NOT EXISTS "${PROGRAM_DIR}/Quarvel.ini")
  list(APPEND failed "a removed Quarvel.ini was not placed again")
endif()

# The program folder's own files moved back.
foreach(n IN LISTS names)
  file(RENAME "${backup}/${n}" "${PROGRAM_DIR}/${n}")
endforeach()
file(REMOVE_RECURSE "${backup}")

if(failed)
  message(FATAL_ERROR "A rebuild changed the analyst's files:\n${failed}")
endif()
message(STATUS "The analyst's files were kept through two rebuilds.")
