# The game looks for its content in ../share/ostra from its own folder, so these two places are not configurable.
install(TARGETS ostra DESTINATION bin)
install(DIRECTORY content/ DESTINATION share/ostra)

install(FILES src/desktop/ostra.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES content/pictures/Brand/AppIcon.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps RENAME ostra.svg)
