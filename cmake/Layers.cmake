# Each layer is an OBJECT library built from every source under its folder, so that
# types registering themselves from static initialisers are always linked in.
# Object libraries do not pass their objects on through other object libraries, so
# a program links every layer it uses directly: arena_link_layers does that.

set(ARENA_LAYERS "" CACHE INTERNAL "")

function(arena_layer name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS FOLLOW_SYMLINKS
        ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    if(sources)
        arena_coroutine_sources(${sources})
        add_library(${name} OBJECT ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        if(ARG_DEPENDS)
            target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        if(ARG_DEPENDS)
            target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
        endif()
    endif()
    set_property(GLOBAL PROPERTY ARENA_LAYER_DEPS_${name} ${ARG_DEPENDS})
endfunction()

# Links a program against a layer and, directly, every layer below it.
function(arena_link_layers target top)
    get_property(deps GLOBAL PROPERTY ARENA_LAYER_DEPS_${top})
    target_link_libraries(${target} PRIVATE ${top} ${deps})
endfunction()

# Clang 14 cannot emit -fsanitize=function checks together with libFuzzer's coverage in a
# coroutine ("Cannot represent a difference across sections"): in the fuzzing build, sources
# that hold coroutines go without that one check.
function(arena_coroutine_sources)
    if(NOT ARENA_FUZZ)
        return()
    endif()
    foreach(source ${ARGN})
        file(STRINGS ${source} coroutine REGEX "co_(yield|await|return)" LIMIT_COUNT 1)
        if(coroutine)
            set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=function)
        endif()
    endforeach()
endfunction()
