# All outside libraries are found once here, so their imported targets are visible to every folder.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Sql Network Svg PrintSupport Concurrent Test
             DBus Xml LinguistTools)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)

find_package(qtadvanceddocking CONFIG QUIET)
find_package(QuaZip-Qt5 CONFIG QUIET)
find_package(PROJ CONFIG QUIET)
find_package(TIFF QUIET)
find_package(Cups QUIET)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POPPLER_QT5 QUIET IMPORTED_TARGET poppler-qt5)
pkg_check_modules(SPECTRE QUIET IMPORTED_TARGET libspectre)
pkg_check_modules(TESSERACT QUIET IMPORTED_TARGET tesseract lept)
pkg_check_modules(LZO2 QUIET IMPORTED_TARGET lzo2)

find_path(FIREBIRD_INCLUDE_DIR ibase.h)
find_library(FIREBIRD_CLIENT_LIBRARY fbclient)
if(FIREBIRD_INCLUDE_DIR AND FIREBIRD_CLIENT_LIBRARY AND NOT TARGET Firebird::fbclient)
  add_library(Firebird::fbclient UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Firebird::fbclient PROPERTIES
    IMPORTED_LOCATION ${FIREBIRD_CLIENT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${FIREBIRD_INCLUDE_DIR})
endif()

find_package(benchmark CONFIG QUIET)
