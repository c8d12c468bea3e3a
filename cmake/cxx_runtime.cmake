# The program and its modules each carry their own copy of the C++ runtime,
# linked statically and kept private: a start-up then maps, relocates and
# binds no libstdc++ (some 1,800 symbol bindings), and a window or page run
# loads none either. The copies never meet: the modules' entry points let no
# exception through, and what crosses them is plain data, objects with
# virtual functions and standard containers whose memory all comes from the
# same malloc. The unwinder (libgcc_s) stays shared.
function(noctavel_own_cxx_runtime target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NOCTAVEL_FUZZ)
    target_link_options(${target} PRIVATE -static-libstdc++ -Wl,--exclude-libs,libstdc++.a)
  endif()
endfunction()
