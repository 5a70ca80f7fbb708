cmake_minimum_required(VERSION 3.25)

# The word lists the web build carries: every file of a folder whose name
# ends in ".txt" in any case, as the game offers them (the lists' other
# files, such as their exceptions for the list test, stay out). A list the
# build cannot carry as the game would offer it stops the build, naming
# the file and why: a list left out without a word is one a class misses.
#
# zarmek_web_lists(FOLDER OUT): OUT is the lists' paths, sorted.
# As a script (cmake -DZARMEK_LISTS_FOLDER=DIR -P lists.cmake) it prints
# their names, one a line.
function(zarmek_web_lists folder out)
    # A list added or taken away configures the build anew.
    set(depends CONFIGURE_DEPENDS)
    if(CMAKE_SCRIPT_MODE_FILE)
        set(depends)
    endif()
    file(GLOB entries ${depends} LIST_DIRECTORIES true "${folder}/*")
    list(SORT entries)
    # The control characters, for a regular expression's bracket.
    set(codes)
    foreach(code RANGE 1 31)
        list(APPEND codes ${code})
    endforeach()
    string(ASCII ${codes} controls)
    set(lists)
    foreach(path IN LISTS entries)
        get_filename_component(name "${path}" NAME)
        string(TOLOWER "${name}" lower)
        if(NOT lower MATCHES "\\.txt$")
            continue()
        endif()
        set(why "")
        if(name MATCHES "^\\.")
            set(why "its name starts with a dot: the game leaves hidden files out")
        elseif(IS_DIRECTORY "${path}" OR NOT EXISTS "${path}")
            set(why "it is no file (a folder, or a link that leads nowhere)")
        elseif(name MATCHES "[\"\\\\${controls}]")
            set(why "its name holds a quote, a backslash or a control character, which the linker's command line cannot carry")
        endif()
        if(why)
            message(FATAL_ERROR "The word list ${path} cannot go into the web build: ${why}.")
        endif()
        list(APPEND lists "${path}")
    endforeach()
    set(${out} "${lists}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED ZARMEK_LISTS_FOLDER)
    zarmek_web_lists("${ZARMEK_LISTS_FOLDER}" lists)
    foreach(path IN LISTS lists)
        get_filename_component(name "${path}" NAME)
        message("${name}")
    endforeach()
endif()
