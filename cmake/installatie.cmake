# Installing: one program folder (lib/ruitbord) with the program and its demo
# game, the help pages being compiled in; a link to the program in bin; and
# the desktop's menu entry, icon, software-centre description and the file
# type of game files.
# `cpack` makes a Debian package of the same.
set(RUITBORD_MAP lib/ruitbord)
set(RUITBORD_ID nl.ruitbord.Ruitbord)

install(TARGETS ruitbord RUNTIME DESTINATION ${RUITBORD_MAP})
install(FILES resources/Demo.dat DESTINATION ${RUITBORD_MAP})

# The program finds its folder (for Demo.dat and the move log) through
# /proc/self/exe, which names the real file, so a link is all bin needs.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/starter)
file(CREATE_LINK ../${RUITBORD_MAP}/ruitbord ${CMAKE_CURRENT_BINARY_DIR}/starter/ruitbord SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/starter/ruitbord DESTINATION bin)

install(FILES resources/${RUITBORD_ID}.desktop DESTINATION share/applications)
install(FILES resources/${RUITBORD_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES resources/${RUITBORD_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES resources/${RUITBORD_ID}.mime.xml DESTINATION share/mime/packages
        RENAME ${RUITBORD_ID}.xml)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruitbord)
set(CPACK_PACKAGE_VENDOR "Ruitbord developers")
set(CPACK_PACKAGE_CONTACT "Ruitbord developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess board for two players, or one against the computer")
set(CPACK_PACKAGE_DESCRIPTION
  "Ruitbord is a chess board for one computer. Two people play each other with the mouse, or one person plays White against a simple computer opponent. It lists the moves, counts the captured pieces, undoes the last move, castles on command, saves and opens games and replays a recorded demo game.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES TRUE)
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
