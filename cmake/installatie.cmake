# Installing: one program folder (lib/ruitbord) with the program and its demo
# game, the help pages being compiled in; a link to the program; the desktop's
# menu entry, icon, software-centre description and the file type of game
# files; the manual page, and the copyright and changelog files.
# `cpack` makes a Debian package of the same.
#
# The link to the program is the one thing that differs. A plain
# `cmake --install` puts it in bin (component "gewoon"). The Debian package
# puts it in games, where Debian's policy wants a game's program (component
# "debian", which only the package takes). Everything else is in the
# component "ruitbord", which both take.
set(RUITBORD_MAP lib/ruitbord)
set(RUITBORD_ID nl.ruitbord.Ruitbord)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME ruitbord)

install(TARGETS ruitbord RUNTIME DESTINATION ${RUITBORD_MAP})
install(FILES resources/Demo.dat DESTINATION ${RUITBORD_MAP})

# The program finds its folder (for Demo.dat and the move log) through
# /proc/self/exe, which names the real file, so a link is all bin or games
# needs.
set(ruitbord_pakket ${CMAKE_CURRENT_BINARY_DIR}/pakket)
file(MAKE_DIRECTORY ${ruitbord_pakket})
file(CREATE_LINK ../${RUITBORD_MAP}/ruitbord ${ruitbord_pakket}/ruitbord SYMBOLIC)
install(FILES ${ruitbord_pakket}/ruitbord DESTINATION bin COMPONENT gewoon)
install(FILES ${ruitbord_pakket}/ruitbord DESTINATION games COMPONENT debian EXCLUDE_FROM_ALL)

install(FILES resources/${RUITBORD_ID}.desktop DESTINATION share/applications)
install(FILES resources/${RUITBORD_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES resources/${RUITBORD_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/${RUITBORD_ID}.mime.xml DESTINATION share/mime/packages
        RENAME ${RUITBORD_ID}.xml)

# The manual page and the changelog, gzipped as Debian wants them: at the
# highest compression, without a name or a time in the header.
set(ruitbord_gz)
foreach(paar "docs/ruitbord.6;ruitbord.6" "packaging/changelog;changelog")
  list(GET paar 0 bron)
  list(GET paar 1 naam)
  add_custom_command(
    OUTPUT ${ruitbord_pakket}/${naam}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${bron} ${ruitbord_pakket}/${naam}
    COMMAND gzip -9nf ${ruitbord_pakket}/${naam}
    DEPENDS ${PROJECT_SOURCE_DIR}/${bron}
    VERBATIM)
  list(APPEND ruitbord_gz ${ruitbord_pakket}/${naam}.gz)
endforeach()
add_custom_target(ruitbord_gzip ALL DEPENDS ${ruitbord_gz})
install(FILES ${ruitbord_pakket}/ruitbord.6.gz DESTINATION share/man/man6)
install(FILES ${ruitbord_pakket}/changelog.gz packaging/copyright DESTINATION share/doc/ruitbord)

# Into a folder of the running system, a plain install also brings the
# desktop's file-type and menu databases up to date, so that a game file opens
# with Ruitbord straight away. (The package leaves that to dpkg's triggers.)
install(CODE [[
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    message(STATUS "Staged install: the file-type and menu databases are left alone")
  else()
    find_program(ruitbord_umd update-mime-database)
    find_program(ruitbord_udd update-desktop-database)
    if(ruitbord_umd)
      execute_process(COMMAND ${ruitbord_umd} "${CMAKE_INSTALL_PREFIX}/share/mime")
    endif()
    if(ruitbord_udd)
      execute_process(COMMAND ${ruitbord_udd} -q "${CMAKE_INSTALL_PREFIX}/share/applications")
    endif()
  endif()
]] COMPONENT gewoon)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruitbord)
set(CPACK_PACKAGE_VENDOR "Ruitbord developers")
set(CPACK_PACKAGE_CONTACT "Ruitbord developers <ruitbord@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess board for two players, or one against the computer")
# Lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION [[
Ruitbord is a chess board for one computer. Two people play each other with
the mouse, or one person plays White against a simple computer opponent.

It lists the moves, counts the captured pieces, undoes the last move,
castles on command, saves and opens games and replays a recorded demo game.
Its own rules are simple: there is no check, no en passant and no pawn
exchange, and taking the king wins the game.

Standard chess plays beside them, with PGN files, chess clocks and the chess
engines Debian ships (Stockfish and the xboard engines) as opponents.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# An opponent for standard chess; the program plays on without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS stockfish)
set(CPACK_STRIP_FILES TRUE)
# No maintainer scripts: shared-mime-info and desktop-file-utils watch
# share/mime/packages and share/applications with dpkg triggers, and dpkg
# runs them when this package's files arrive or go. Debian's policy asks for
# that instead of calls to update-mime-database in the package's scripts.
# One package of the components "ruitbord" and "debian".
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ruitbord debian)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
# Qt draws on the desktop through its platform plugins, which the libraries
# only recommend; the pictures use the DejaVu fonts.
set(ruitbord_vast "qt6-qpa-plugins, fonts-dejavu-core")
find_program(RUITBORD_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(RUITBORD_DPKG_SHLIBDEPS)
  # The libraries the program links, with their versions, as dpkg finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ruitbord_vast}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libstdc++6 (>= 12), libc6 (>= 2.34), libgcc-s1, ${ruitbord_vast}")
endif()
include(CPack)
