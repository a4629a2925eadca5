find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(ENGINE_IO REQUIRED IMPORTED_TARGET libcurl sqlite3 protobuf libzip pugixml)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The precompiled header only serves sources with its own flags: SDL's feature macros add nothing, the rest go to all.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
add_compile_options(-pthread)
add_compile_definitions(FMT_SHARED)
link_libraries(Threads::Threads)
