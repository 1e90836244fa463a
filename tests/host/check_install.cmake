# Installs the build into a fresh prefix and checks that a desktop finds the program, its entry
# and its icons there. Run with -DBUILD_DIR=... -DPREFIX=...
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/vigilo share/applications/vigilo.desktop
        share/icons/hicolor/scalable/apps/vigilo.svg share/icons/hicolor/48x48/apps/vigilo.png
        share/icons/hicolor/256x256/apps/vigilo.png lib/systemd/user/vigilo-background-round.timer
        lib/systemd/user/vigilo-background-round.service)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/vigilo.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Name=Vigilo" "Exec=vigilo" "Icon=vigilo")
    list(FIND entry "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "vigilo.desktop lacks the line ${line}")
    endif()
endforeach()
