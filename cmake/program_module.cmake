# noctavel_program_module(target file_name): a shared module the program
# loads at run time (common/module_loader.cpp), named `file_name` without
# the .so and put where the loader looks, in the build tree as in the
# installed one. Only the symbols marked visible are exported, every symbol
# it uses must be resolved when it is linked, and it carries its own C++
# runtime.
function(noctavel_program_module target file_name)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${file_name}
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${NOCTAVEL_BUILD_MODULE_DIR})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  noctavel_own_cxx_runtime(${target})
endfunction()
