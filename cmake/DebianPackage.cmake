# The Debian package: `cpack -G DEB` in a build tree (scripts/build-deb does it all).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vennicort02)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VENNICORT_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binary; the faces that the layout is measured for, and
# the Japanese of Qt's own dialogs, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcups2 is opened when a job is sent, so the linker cannot name it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-horai-umefont, libcups2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thermometer-reading worksheets for primary school")
# Each line after the first is one line of the package's long description.
set(CPACK_PACKAGE_DESCRIPTION [=[
A worksheet for primary-school teachers: six thermometers at random
temperatures, each with a blank for the answer, a heading and a line for
the date and the pupil's name. Children learn to read a thermometer from
it, on screen or on the printed sheet. The teacher sets the scale, its
lines and numbers, the colours, the unit (度 or ℃) and the
range of the temperatures; every print draws new ones. A class set prints
a numbered sheet for every pupil and a page of answers.
.
小学校の先生のための、温度計の目盛りを読む練習プリントです。温度計が六つ、
それぞれちがう温度をさし、下に答えを書く欄があります。目盛りや単位（度・℃）、
温度のはんいを決めて印刷できます。クラス分の印刷では、番号つきのプリントを
人数分と、こたえのページを印刷します。]=])
include(CPack)
