# How the layers, programs and tests of the project are declared.

# Every source file below a folder belongs to that folder's target.
function(kormela_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes `#include "<folder name>/..."` work for the target and for those that link to it, and for nobody else:
# an include that runs against the layers is a missing file.
function(kormela_export_folder target folder)
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# One precompiled header each for code without a display, code with one, and tests.
function(kormela_precompiled_headers)
    set(core <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <variant> <vector>
             <QDateTime> <QDebug> <QDir> <QJsonArray> <QJsonDocument> <QJsonObject> <QRectF> <QString> <QUrl>)
    set(gui ${core} <QColor> <QImage> <QPainter> <QPainterPath> <QTransform>)
    set(test ${core} <gmock/gmock.h> <gtest/gtest.h>)
    set(empty ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    foreach(kind core gui test)
        add_library(pch_${kind} OBJECT EXCLUDE_FROM_ALL ${empty})
        target_link_libraries(pch_${kind} PRIVATE Qt6::Core)
        target_precompile_headers(pch_${kind} PRIVATE ${${kind}})
    endforeach()
    target_link_libraries(pch_gui PRIVATE Qt6::Gui)
endfunction()

# kormela_library(<name> [FOLDER <folder>] [PCH core|gui|test] [LINKS <targets>] [PRIVATE_LINKS <targets>])
# The static library kormela::<name> of everything in the folder (by default ./<name>) except a main.cpp.
function(kormela_library name)
    cmake_parse_arguments(arg "" "FOLDER;PCH" "LINKS;PRIVATE_LINKS" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    endif()
    if(NOT arg_PCH)
        set(arg_PCH core)
    endif()
    kormela_sources(sources ${arg_FOLDER})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(kormela_${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    add_library(kormela::${name} ALIAS kormela_${name})
    kormela_export_folder(kormela_${name} ${arg_FOLDER})
    target_link_libraries(kormela_${name} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    target_precompile_headers(kormela_${name} REUSE_FROM pch_${arg_PCH})
endfunction()

# kormela_tests(<folder> LINKS <targets> [DEPENDS <targets>])
# The test program of everything in tests/<folder>.
function(kormela_tests folder)
    cmake_parse_arguments(arg "" "" "LINKS;DEPENDS" ${ARGN})
    kormela_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}-tests ${sources})
    target_link_libraries(${folder}-tests PRIVATE ${arg_LINKS} kormela::support test_main)
    target_precompile_headers(${folder}-tests REUSE_FROM pch_test)
    if(arg_DEPENDS)
        add_dependencies(${folder}-tests ${arg_DEPENDS})
    endif()
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()
