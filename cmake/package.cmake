# `cpack -G DEB` in the build folder: a Debian package of the installation,
# its library dependencies computed from the programs (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quonpatch)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The packaging's own revision of the upstream version (0.1-1): raised when
# the package changes and the programs do not; keep data/desktop/changelog's
# latest entry in step.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "The quonPatch Project <quonpatch@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive modeller for spline-patch surfaces")
set(CPACK_PACKAGE_DESCRIPTION "quonPatch builds each object as a cage of control points joined by spline
curves, every closed loop of three or four curve pieces becoming a bicubic
Bezier patch. It edits the cage in four OpenGL windows and exports the scene
to POV-Ray, MegaPOV, RenderMan, Lightflow, OBJ, MQO, Pygmalion and sPatch
files, and the smooth surfaces as glTF, STL, PLY, 3MF and Collada meshes.
quonpatch-convert does the same from the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The panels and messages written in Japanese need a Japanese font; any
# Gothic face does. Qt's own translations give its standard buttons (Yes,
# No, Cancel) in the interface's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-vlgothic | fonts-japanese-gothic, qt6-translations-l10n")
# The renderers it starts and hands files to; it runs without them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "povray")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build.*/;/\\\\.git/")
include(CPack)
