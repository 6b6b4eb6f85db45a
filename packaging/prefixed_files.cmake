# SPDX-License-Identifier: MIT
# The files that name the install prefix: the desktop entry, whose Exec=
# names the installed program by its full path (so a menu starts it when
# <prefix>/bin is not on the PATH), and the manual pages, whose FILES name
# the installed Kelp.ICN. Made into KELP_OUT for KELP_PREFIX; run at build
# time with -P and included by the install, for the prefix it installs to.
#
#   KELP_SOURCE  the packaging/ folder      KELP_OUT  where the files go
#   KELP_PREFIX  the install prefix          PROJECT_VERSION, KELP_DATE

function(kelp_make_prefixed_files)
  cmake_path(ABSOLUTE_PATH KELP_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
  string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
  set(program "${prefix}/bin/kelp")

  # Exec=: a path with a reserved character is quoted, and within the
  # quotes ", `, $ and \ take a backslash; % is doubled everywhere. The
  # entry's own string escape then doubles every backslash.
  set(exec "${program}")
  if(exec MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  string(REPLACE "%" "%%" exec "${exec}")
  string(REPLACE "\\" "\\\\" KELP_EXEC "${exec}")
  file(MAKE_DIRECTORY "${KELP_OUT}")
  configure_file("${KELP_SOURCE}/kelp.desktop.in" "${KELP_OUT}/kelp.desktop" @ONLY)

  # In the manual pages a backslash is roff's escape character.
  string(REPLACE "\\" "\\e" prefix "${prefix}")
  foreach(page kelp.1 icntool.1)
    configure_file("${KELP_SOURCE}/${page}.in" "${KELP_OUT}/${page}" @ONLY)
    execute_process(COMMAND gzip -9 -n -c "${KELP_OUT}/${page}"
                    OUTPUT_FILE "${KELP_OUT}/${page}.gz" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "cannot compress ${KELP_OUT}/${page}")
    endif()
  endforeach()
endfunction()

kelp_make_prefixed_files()
