# What the Windows build adds to the game: its icon and its version in
# the .exe, and what a player downloads: the player's folder, the zip and
# the installer (packaging/windows/make-dist.sh, below).

# The icon at the sizes Windows asks for: the four drawn ones and, for
# Explorer's large views, the largest drawn one blown up pixel for pixel,
# which keeps the pixel art sharp.
find_program(ZARMEK_CONVERT convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(zarmek_icons ${PROJECT_SOURCE_DIR}/data/icons)
set(zarmek_icon ${PROJECT_BINARY_DIR}/windows/zarmek.ico)
set(zarmek_icon_256 ${PROJECT_BINARY_DIR}/windows/zarmek-256.png)
set(zarmek_icon_sizes)
foreach(size 16 32 48 64)
    list(APPEND zarmek_icon_sizes ${zarmek_icons}/${size}x${size}/apps/org.example.Riviridovov.png)
endforeach()
add_custom_command(OUTPUT ${zarmek_icon}
    COMMAND ${ZARMEK_CONVERT} ${zarmek_icons}/64x64/apps/org.example.Riviridovov.png
            -filter point -resize 256x256 PNG32:${zarmek_icon_256}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/packaging/windows/make-icon.py
            ${zarmek_icon} ${zarmek_icon_sizes} ${zarmek_icon_256}
    DEPENDS ${zarmek_icon_sizes} ${PROJECT_SOURCE_DIR}/packaging/windows/make-icon.py
    VERBATIM)
add_custom_target(zarmek_windows_icon DEPENDS ${zarmek_icon})
add_dependencies(zarmek zarmek_windows_icon)
set(ZARMEK_ICON ${zarmek_icon})
configure_file(${PROJECT_SOURCE_DIR}/src/platform/windows/zarmek.rc.in
               ${PROJECT_BINARY_DIR}/windows/zarmek.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/windows/zarmek.rc PROPERTIES
    OBJECT_DEPENDS ${zarmek_icon})
target_sources(zarmek PRIVATE ${PROJECT_BINARY_DIR}/windows/zarmek.rc)

# Qt is built with each function and datum in a section of its own: the
# linker leaves out every one the game does not reach.
target_link_options(zarmek PRIVATE -Wl,--gc-sections)

# What a player downloads, made with every build: the player's folder, the
# portable zip and the installer, in dist/ of the build folder.
set(zarmek_dist ${PROJECT_BINARY_DIR}/dist)
set(zarmek_setup ${zarmek_dist}/Riviridovov-${PROJECT_VERSION}-setup.exe)
file(GLOB zarmek_dist_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/lists/*.TXT)
add_custom_command(OUTPUT ${zarmek_setup}
    COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/make-dist.sh ${PROJECT_SOURCE_DIR}
            $<TARGET_FILE:zarmek> ${zarmek_icon} ${PROJECT_VERSION} ${zarmek_dist}
    DEPENDS zarmek ${zarmek_icon} ${zarmek_dist_lists}
            ${PROJECT_SOURCE_DIR}/packaging/windows/make-dist.sh
            ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi
            ${PROJECT_SOURCE_DIR}/packaging/windows/Liesmich.html
    VERBATIM)
add_custom_target(zarmek_windows_dist ALL DEPENDS ${zarmek_setup})
