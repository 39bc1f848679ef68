# Makes the shipped artefacts (the DLL, the zip, the installer) depend on the source only, so
# that anyone can rebuild a download and compare it byte for byte.
#
# JESTOMAT_SOURCE_DATE_EPOCH dates every packaged file and the copyright year. It is taken from,
# in this order: the environment's SOURCE_DATE_EPOCH; the time of the checked-out git commit;
# outside a git checkout of its own, the modification time of the top-level CMakeLists.txt, which
# is the commit time in an archive made by `git archive` (the source package). It is read when
# the build is configured, and a new commit or checkout configures again.
#
# JESTOMAT_SOURCE_COMMIT is the commit checked out when the build was configured (empty outside a
# checkout): the source package is made from it and from nothing else.
include(${CMAKE_CURRENT_LIST_DIR}/GitCheckout.cmake)
jestomat_git_checkout(_checkout "${PROJECT_SOURCE_DIR}")
set(JESTOMAT_SOURCE_COMMIT "")
if(_checkout)
    # A signature check that the user's configuration asks for would print before the format.
    execute_process(COMMAND "${JESTOMAT_GIT}" -C "${PROJECT_SOURCE_DIR}" -c log.showSignature=false
            log -1 --format=%H:%ct
        OUTPUT_VARIABLE _head OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE _git_result ERROR_QUIET)
    if(_git_result EQUAL 0 AND _head MATCHES "^([0-9a-f]+):([0-9]+)$")
        set(JESTOMAT_SOURCE_COMMIT "${CMAKE_MATCH_1}")
        set(_commit_time "${CMAKE_MATCH_2}")
    endif()
    # HEAD's log grows with every commit and checkout.
    execute_process(COMMAND "${JESTOMAT_GIT}" -C "${PROJECT_SOURCE_DIR}" rev-parse
            --path-format=absolute --git-path logs/HEAD
        OUTPUT_VARIABLE _head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(JESTOMAT_SOURCE_COMMIT AND EXISTS "${_head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_head_log}")
    endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH} AND "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    set(_epoch "$ENV{SOURCE_DATE_EPOCH}")
elseif(JESTOMAT_SOURCE_COMMIT)
    set(_epoch "${_commit_time}")
else()
    file(TIMESTAMP "${PROJECT_SOURCE_DIR}/CMakeLists.txt" _epoch "%s" UTC)
endif()
set(JESTOMAT_SOURCE_DATE_EPOCH "${_epoch}")
# string(TIMESTAMP) reads the date from this variable.
set(ENV{SOURCE_DATE_EPOCH} "${_epoch}")
string(TIMESTAMP JESTOMAT_COPYRIGHT_YEAR "%Y" UTC)
set(JESTOMAT_COPYRIGHT
    "Copyright (C) ${JESTOMAT_COPYRIGHT_YEAR} ${JESTOMAT_VENDOR}, GPL-3.0-or-later")

if(WIN32)
    # No build folder in the binaries (__FILE__ in assertions and the like), and no link time in
    # the PE header.
    add_compile_options(
        "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=./>"
        "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=./>")
    add_link_options(-Wl,--no-insert-timestamp)
endif()
