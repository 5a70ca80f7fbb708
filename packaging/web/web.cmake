# The game as a web page (a build with Qt for WebAssembly): the program
# carries the word lists that come with the game in its own file system,
# in the folder it starts in, so that it opens into play with ZARMEK.TXT
# and Liste offers the themed lists. They are built into the program: a
# file of their own would be fetched only once the program has arrived.
include("${CMAKE_CURRENT_LIST_DIR}/lists.cmake")
zarmek_web_lists("${PROJECT_SOURCE_DIR}/data/lists" zarmek_web_lists)
foreach(list IN LISTS zarmek_web_lists)
    get_filename_component(name "${list}" NAME)
    # "@" parts a file from its place in the program's folder; one that
    # belongs to a name is doubled.
    string(REPLACE "@" "@@" source "${list}")
    string(REPLACE "@" "@@" name "${name}")
    target_link_options(zarmek PRIVATE "SHELL:--embed-file \"${source}@/${name}\"")
endforeach()
set_property(TARGET zarmek APPEND PROPERTY LINK_DEPENDS ${zarmek_web_lists})

# Small for a school's line: the smallest code the optimiser makes, and
# only the loader code of a browser's page (no Node.js, no workers).
# Nothing is run as text (no eval, no new Function, which Emscripten's
# bindings otherwise make their calls with), so the page plays under a
# server's policy that forbids it; the page's own loader fetches and starts
# the program (packaging/web/loader.js).
target_link_options(zarmek PRIVATE -Oz "SHELL:-s ENVIRONMENT=web" "SHELL:-s DYNAMIC_EXECUTION=0")
