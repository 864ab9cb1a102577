# Gives every test that gtest_discover_tests finds in a target the whole ${ZALVORA_TEST_ENV}.
# Passed through the discovery's PROPERTIES, a list-valued ENVIRONMENT keeps only its first
# entry; a file read after the discovery's own sets it on the discovered names instead.
function(zalvora_give_test_environment target)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
    file(WRITE "${file}"
        "if(${target}_TESTS)\n"
        "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${ZALVORA_TEST_ENV}]==])\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
