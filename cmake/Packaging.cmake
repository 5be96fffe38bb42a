# `cpack -G DEB` makes the Debian package from the install rules. Its library dependencies are
# found by dpkg-shlibdeps from the installed programs, so they follow whatever the build linked.
set(CPACK_PACKAGE_NAME ebkview)
set(CPACK_PACKAGE_VENDOR "ebook_album")
set(CPACK_PACKAGE_CONTACT "ebook_album developers <ebkview@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer and tool for electronic photo albums")
set(CPACK_PACKAGE_DESCRIPTION
    "ebkview shows an electronic photo album as a book, with page-turn animations,
background music, automatic turning and a slide show with 171 transition
effects. It opens separate album files (.ebk) and album programs made for
Windows (.exe files with an album appended).
ebk describes and checks such albums from the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Strips the installed targets (ebk). ebkview is installed as a program file, which is never
# stripped here: the build strips it before the demo album is appended.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: Qt's Wayland platform, so that the viewer runs natively on the Wayland
# desktops (GNOME, KDE), and Qt's own translations, so that its dialogs speak the user's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, qt6-translations-l10n")
# Captions and labels are Chinese: a font with Chinese glyphs makes them readable.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-droid-fallback")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
