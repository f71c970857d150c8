# Installation: `cmake --install build --prefix P` puts both programs in
# P/bin and their data in P/share, where the installed program looks for it
# (share/quonpatch beside its bin folder, see src/app/data_paths.cpp).
include(GNUInstallDirs)

set(QUON_SHARE ${CMAKE_INSTALL_DATADIR}/quonpatch)
set(QUON_DESKTOP_DATA ${CMAKE_SOURCE_DIR}/data/desktop)

foreach(program quonpatch-convert quonpatch)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The compilers' version notes (.comment) are of no use in a program;
    # Debian's own packaging drops them too.
    add_custom_command(TARGET ${program} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:${program}>)
  endif()
endforeach()

install(DIRECTORY "${CMAKE_SOURCE_DIR}/data/Clip Shapes" DESTINATION ${QUON_SHARE})
install(FILES ${CMAKE_SOURCE_DIR}/data/help.html DESTINATION ${QUON_SHARE})
# The guide's pictures of the shapes, beside it as the page links them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/shapes/pictures DESTINATION ${QUON_SHARE}/shapes)
# The guide's screenshots, beside it as the page links them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/guide DESTINATION ${QUON_SHARE})
install(FILES ${CMAKE_SOURCE_DIR}/data/samples/sample.spt DESTINATION ${QUON_SHARE}/samples)

# Desktop integration: the menu entry, the file types and the icon.
install(FILES ${QUON_DESKTOP_DATA}/quonpatch.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUON_DESKTOP_DATA}/quonpatch-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME quonpatch.xml)
install(FILES ${QUON_DESKTOP_DATA}/quonpatch.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# What software centres show: summary, description, screenshots, the file
# types it opens.
install(FILES ${QUON_DESKTOP_DATA}/org.example.quonpatch.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Why lintian's notes on this package do not apply to it.
install(FILES ${QUON_DESKTOP_DATA}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quonpatch)

# The PNG sizes of the icon are drawn from the SVG at build time.
set(QUON_GENERATED ${CMAKE_BINARY_DIR}/generated)
if(TARGET Qt6::Svg)
  add_executable(quonpatch-render-icon ${CMAKE_SOURCE_DIR}/scripts/render_icon.cpp)
  target_link_libraries(quonpatch-render-icon PRIVATE Qt6::Gui Qt6::Svg)
  set(icon_pngs)
  foreach(size 48 256)
    set(png ${QUON_GENERATED}/icons/${size}/quonpatch.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${QUON_GENERATED}/icons/${size}
      COMMAND quonpatch-render-icon ${QUON_DESKTOP_DATA}/quonpatch.svg ${size} ${png}
      DEPENDS quonpatch-render-icon ${QUON_DESKTOP_DATA}/quonpatch.svg
      COMMENT "Drawing the ${size} pixel icon")
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(quonpatch-icons ALL DEPENDS ${icon_pngs})
endif()

# Manual pages and the package's documents, compressed as Debian wants
# them (gzip -n: no name or time inside, so builds repeat byte for byte).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(docs_built)
foreach(page quonpatch quonpatch-convert)
  set(QUON_VERSION ${PROJECT_VERSION})
  configure_file(${CMAKE_SOURCE_DIR}/data/man/${page}.1 ${QUON_GENERATED}/man/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${QUON_GENERATED}/man/${page}.1.gz
    COMMAND ${GZIP_PROGRAM} -9nf -k ${QUON_GENERATED}/man/${page}.1
    DEPENDS ${QUON_GENERATED}/man/${page}.1)
  list(APPEND docs_built ${QUON_GENERATED}/man/${page}.1.gz)
  install(FILES ${QUON_GENERATED}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The package's history, named as Debian names it for a version with a
# Debian revision.
configure_file(${QUON_DESKTOP_DATA}/changelog ${QUON_GENERATED}/doc/changelog.Debian COPYONLY)
add_custom_command(OUTPUT ${QUON_GENERATED}/doc/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nf -k ${QUON_GENERATED}/doc/changelog.Debian
  DEPENDS ${QUON_GENERATED}/doc/changelog.Debian)
list(APPEND docs_built ${QUON_GENERATED}/doc/changelog.Debian.gz)
add_custom_target(quonpatch-docs ALL DEPENDS ${docs_built})
install(FILES ${QUON_DESKTOP_DATA}/copyright ${QUON_GENERATED}/doc/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quonpatch)
