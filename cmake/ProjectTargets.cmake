# Settings shared by the project's own targets (never the SDK's).

function(jestomat_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A library of project code: source/ is the include root.
function(jestomat_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/source)
    jestomat_warnings(${target})
endfunction()
