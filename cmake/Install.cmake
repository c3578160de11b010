# The game looks for its assets in ../share/kestan2, seen from its own folder.
install(TARGETS kestan2 DESTINATION bin)
install(DIRECTORY ${KESTAN2_ASSETS}/ DESTINATION share/kestan2/assets PATTERN .stamps EXCLUDE)
install(FILES packaging/kestan2.desktop DESTINATION share/applications)
install(FILES ${KESTAN2_ASSETS}/shared/images/icon.png DESTINATION share/icons/hicolor/128x128/apps
        RENAME kestan2.png)
