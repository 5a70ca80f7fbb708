# The game as a web page (a build with Qt for WebAssembly): the program
# carries the word lists that come with the game in its own file system,
# in the folder it starts in, so that it opens into play with ZARMEK.TXT
# and Liste offers the themed lists. They are built into the program: a
# file of their own would be fetched only once the program has arrived.
file(GLOB zarmek_web_lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/data/lists/*.TXT")
foreach(list IN LISTS zarmek_web_lists)
    get_filename_component(name "${list}" NAME)
    target_link_options(zarmek PRIVATE "SHELL:--embed-file \"${list}@/${name}\"")
endforeach()
set_property(TARGET zarmek APPEND PROPERTY LINK_DEPENDS ${zarmek_web_lists})

# Small for a school's line: the smallest code the optimiser makes, and
# only the loader code of a browser's page (no Node.js, no workers).
# Nothing is run as text (no eval, no new Function, which Emscripten's
# bindings otherwise make their calls with), so the page plays under a
# server's policy that forbids it; the page's own loader fetches and starts
# the program (packaging/web/loader.js).
target_link_options(zarmek PRIVATE -Oz "SHELL:-s ENVIRONMENT=web" "SHELL:-s DYNAMIC_EXECUTION=0")
