add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(ZAVO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the time stamp ccache can reuse what was built on a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Adds every source and header below the given folders to a target.
function(zavo_add_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        target_sources(${target} PRIVATE ${files})
        # Otherwise moc does not notice a new header until an old one changes.
        list(FILTER files INCLUDE REGEX "\\.h$")
        set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${files})
    endforeach()
endfunction()
