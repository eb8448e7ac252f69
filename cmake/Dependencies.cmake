find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image libpng libjpeg glesv2 bullet openal sndfile freetype2 harfbuzz imgui stb sqlite3 libcurl libcrypto pugixml fmt)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_library(TINYGLTF tinygltf REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

function(ostra_find_font variable file)
    find_file(${variable} ${file} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/bebas-neue truetype/roboto/unhinted truetype/wqy)
endfunction()

ostra_find_font(OSTRA_HEADING_FONT BebasNeue-Bold.otf)
ostra_find_font(OSTRA_BODY_FONT RobotoCondensed-Regular.ttf)
ostra_find_font(OSTRA_BOLD_FONT RobotoCondensed-Bold.ttf)
ostra_find_font(OSTRA_FALLBACK_FONT wqy-microhei.ttc)

add_library(ostra_dependencies INTERFACE)
target_link_libraries(ostra_dependencies INTERFACE PkgConfig::LIBRARIES ${TINYGLTF})
target_compile_definitions(ostra_dependencies INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
target_include_directories(ostra_dependencies INTERFACE
    ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/generated)
