# jestomat_git_checkout(<out> <folder>)
# Sets <out> to TRUE when <folder> is the top of a git work tree of its own, FALSE otherwise.
# A folder that merely lies inside some other repository (an unpacked source package in a home
# folder kept in git, say) is not a checkout of this project: its history says nothing about
# these files. Usable in script mode as well.
function(jestomat_git_checkout out folder)
    set(${out} FALSE PARENT_SCOPE)
    find_program(JESTOMAT_GIT git)
    if(NOT JESTOMAT_GIT)
        return()
    endif()
    execute_process(COMMAND "${JESTOMAT_GIT}" -C "${folder}" rev-parse --show-toplevel
        OUTPUT_VARIABLE _top OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE _result ERROR_QUIET)
    if(NOT _result EQUAL 0)
        return()
    endif()
    get_filename_component(_top "${_top}" REALPATH)
    get_filename_component(_folder "${folder}" REALPATH)
    if(_top STREQUAL _folder)
        set(${out} TRUE PARENT_SCOPE)
    endif()
endfunction()
