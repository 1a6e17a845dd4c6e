# SPDX-FileCopyrightText: 2026 The Plimbora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# plimbora_shared_object_name(LIBRARY VARIABLE): sets VARIABLE to the run-time
# name (SONAME) that the shared library LIBRARY (a path, a link such as
# libzip.so) records, as a program that opens it itself must ask for that name.
function(plimbora_shared_object_name library variable)
    if(NOT CMAKE_OBJDUMP)
        find_program(CMAKE_OBJDUMP objdump REQUIRED)
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library}
                    OUTPUT_VARIABLE headers RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR NOT headers MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "Cannot read the run-time name of ${library} with ${CMAKE_OBJDUMP}")
    endif()
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
