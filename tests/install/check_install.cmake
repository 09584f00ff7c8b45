# cmake -DBUILD_DIR=... -DPREFIX=... [-DUPDATE_MIME_DATABASE=...] -P check_install.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

function(expect_line file line)
    file(STRINGS "${file}" lines)
    list(FIND lines "${line}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${file} has no line '${line}'")
    endif()
endfunction()

set(desktop "${PREFIX}/share/applications/tallivo.desktop")
set(mime "${PREFIX}/share/mime/packages/tallivo.xml")
set(metainfo "${PREFIX}/share/metainfo/example.velmorant.tallivo.metainfo.xml")
foreach(installed "${desktop}" "${mime}" "${PREFIX}/bin/tallivo" "${metainfo}"
                  "${PREFIX}/share/man/man1/tallivo.1.gz" "${PREFIX}/share/doc/tallivo/copyright"
                  "${PREFIX}/share/doc/tallivo/changelog.gz" "${PREFIX}/share/lintian/overrides/tallivo"
                  "${PREFIX}/share/icons/hicolor/scalable/apps/tallivo.svg")
    if(NOT EXISTS "${installed}")
        message(FATAL_ERROR "not installed: ${installed}")
    endif()
endforeach()
expect_line("${desktop}" "Exec=tallivo %f")
expect_line("${desktop}" "MimeType=application/x-tallivo;")

file(READ "${mime}" xml)
foreach(piece [[<mime-type type="application/x-tallivo">]] [[<glob pattern="*.tallivo"/>]])
    string(FIND "${xml}" "${piece}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${mime} lacks ${piece}")
    endif()
endforeach()

# The AppStream data names the desktop entry and the lesson type installed beside it.
file(READ "${metainfo}" xml)
foreach(piece [[<launchable type="desktop-id">tallivo.desktop</launchable>]]
              [[<mediatype>application/x-tallivo</mediatype>]])
    string(FIND "${xml}" "${piece}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${metainfo} lacks ${piece}")
    endif()
endforeach()

# The desktop's own tool reads the file and maps the extension to the type.
if(UPDATE_MIME_DATABASE)
    execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${PREFIX}/share/mime" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "update-mime-database rejected ${mime}")
    endif()
    expect_line("${PREFIX}/share/mime/globs2" "50:application/x-tallivo:*.tallivo")
endif()
message(STATUS "installed: the program, its desktop entry, the lesson type, the manual page and the AppStream data")
