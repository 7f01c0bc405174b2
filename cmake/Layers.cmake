# lumbra_layer(<folder> [USES <library>...] [PRIVATE <library>...])
#
# Makes src/<folder> a library named after the folder's last part, and tests/<folder> its test
# executable, <name>_tests.
function(lumbra_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE")
    cmake_path(GET folder FILENAME name)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARG_USES})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})

    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    if(tests)
        lumbra_test_code(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_PRIVATE} GTest::gmock_main)
        add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
        add_dependencies(tests ${name}_tests)
    endif()
endfunction()

# An executable built on tests/support. Test code compiles several times faster unoptimised.
function(lumbra_test_code name)
    add_executable(${name} ${ARGN})
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE test_support)
    add_dependencies(${name} content)
endfunction()
