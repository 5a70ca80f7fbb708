cmake_minimum_required(VERSION 3.25)

# The web build's choice of word lists (packaging/web/lists.cmake), on
# folders of its own: every list whatever the case of its ".txt", nothing
# else, and a list it cannot carry stops it with the list's name and why.
#
#   cmake -DLISTS_SCRIPT=packaging/web/lists.cmake -DWORK=DIR -P check-web-lists.cmake
set(failures 0)

function(make_folder folder)
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
endfunction()

function(run folder result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" "-DZARMEK_LISTS_FOLDER=${folder}" -P "${LISTS_SCRIPT}"
                    RESULT_VARIABLE code ERROR_VARIABLE said OUTPUT_QUIET)
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${said}" PARENT_SCOPE)
endfunction()

function(fail text)
    message("FAIL: ${text}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
endfunction()

# Lists in every case of ".txt", beside files that are no lists.
set(folder "${WORK}/lists")
make_folder("${folder}")
foreach(name "A.TXT" "b.txt" "C.Txt" "D.tXt" "Ä@x.txt" "X.exceptions" "LIESMICH" "txt" "E.txt.bak")
    file(WRITE "${folder}/${name}" "Maus\n")
endforeach()
run("${folder}" code said)
string(REPLACE "\n" ";" taken "${said}")
list(REMOVE_ITEM taken "")
if(NOT code EQUAL 0 OR NOT taken STREQUAL "A.TXT;C.Txt;D.tXt;b.txt;Ä@x.txt")
    fail("lists taken: ${taken} (exit ${code})")
endif()

# Each a list the build cannot carry, beside a good one: the build stops,
# naming it and why.
set(cases
    ".versteckt.TXT|starts with a dot"
    "ORDNER.TXT|is no file"
    "WEG.TXT|is no file"
    "Zitat\".TXT|a quote, a backslash or a control character"
    "Zeile\nUmbruch.TXT|a quote, a backslash or a control character"
    "Tab\tTab.TXT|a quote, a backslash or a control character")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    list(GET parts 1 why)
    set(folder "${WORK}/bad")
    make_folder("${folder}")
    file(WRITE "${folder}/GUT.TXT" "Maus\n")
    if(name STREQUAL "ORDNER.TXT")
        file(MAKE_DIRECTORY "${folder}/${name}")
    elseif(name STREQUAL "WEG.TXT")
        file(CREATE_LINK "${folder}/nirgends" "${folder}/${name}" SYMBOLIC)
    else()
        file(WRITE "${folder}/${name}" "Maus\n")
    endif()
    run("${folder}" code said)
    string(REPLACE "\n" " " said "${said}")
    string(REGEX REPLACE " +" " " said "${said}")
    if(code EQUAL 0 OR NOT said MATCHES "cannot go into the web build" OR NOT said MATCHES "${why}")
        fail("${name}: exit ${code}, said: ${said}")
    endif()
endforeach()

if(failures GREATER 0)
    message(FATAL_ERROR "${failures} case(s) failed")
endif()
