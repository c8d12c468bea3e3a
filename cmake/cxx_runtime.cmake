# The program and its modules each carry their own copy of the C++ runtime,
# linked statically and kept private: a start-up then maps, relocates and
# binds no libstdc++ (some 1,800 symbol bindings), and a window or page run
# loads none either. The copies never meet: the modules' entry points let no
# exception through, and what crosses them is plain data, objects with
# virtual functions and standard containers whose memory all comes from the
# same malloc. The modules' unwinder (libgcc_s) stays shared.
function(noctavel_own_cxx_runtime target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NOCTAVEL_FUZZ)
    target_link_options(${target} PRIVATE -static-libstdc++ -Wl,--exclude-libs,libstdc++.a)
  endif()
endfunction()

# The program itself is linked at a fixed address and carries its own
# unwinder: a start-up then applies none of the 5,600 relative relocations a
# position-independent program needs (nor touches the pages they write), and
# maps and binds no libgcc_s. About 0.3 ms of a 5 ms headless chart image
# (bench/process/process_times.sh).
function(noctavel_program_link target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT NOCTAVEL_FUZZ)
    target_link_options(${target} PRIVATE -no-pie -static-libgcc)
  endif()
endfunction()
