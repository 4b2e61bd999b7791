# Install rules and the Debian package. `cmake --install build` puts the program, the supplied
# chapter table, the desktop entry, the icon, the manual page and the package documents under the
# prefix; `cpack -G DEB` in the build folder turns the same rules into vcwinlog_<version>_<arch>.deb.

# Folders made by the install are 0755 whatever the umask, as packages need them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS vcwinlog RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/VCChapters.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/vcwinlog)
install(FILES packaging/vcwinlog.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/vcwinlog.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are installed compressed, without a time stamp in the gzip
# header, as Debian's policy asks.
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
  set(compressed_docs)
  foreach(document vcwinlog.1 changelog)
    add_custom_command(OUTPUT ${packaging_out}/${document}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_out}
      COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_SOURCE_DIR}/packaging/${document} > ${packaging_out}/${document}.gz
      DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${document}
      VERBATIM)
    list(APPEND compressed_docs ${packaging_out}/${document}.gz)
  endforeach()
  add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
  install(FILES ${packaging_out}/vcwinlog.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME vcwinlog)
set(CPACK_PACKAGE_VENDOR "The VCWinLog developers")
set(CPACK_PACKAGE_CONTACT "VCWinLog developers <vcwinlog@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "contest logger for the Varden Corvale QSO Party")
# One string: set() with several strings would join them into a list, putting a ";" at the
# start of every line after the first.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "VCWinLog logs the contacts of one operator in the yearly Varden Corvale QSO\n"
    "Party: it checks each contact as it is typed (dupes by band and mode, earlier\n"
    "contacts, valid and new chapters), keeps the tallies and the claimed score on\n"
    "screen, sends Morse code on a serial port's DTR line and writes the summary\n"
    "for the organisers.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries (Qt Widgets, Qt Serial Port, and whatever else the program links) are
# found by dpkg-shlibdeps from the program itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
