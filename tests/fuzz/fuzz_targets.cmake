# The fuzz targets, built with clang where KZX7_FUZZERS is on: the sanitizer
# preset (whose tests run each briefly) and the fuzz preset (campaigns).
# Every library of the module is compiled there with libFuzzer's coverage
# and the sanitizers (see the root CMakeLists.txt); a target is its one
# source file linked with the libraries it exercises, so no list of the
# module's sources is kept here. `cmake --build <tree> --target kzx7_fuzzers`
# builds them all into <tree>/fuzz-bin.
if(NOT KZX7_PROGRAMS)
  message(FATAL_ERROR "KZX7_FUZZERS needs KZX7_PROGRAMS: two targets run kzx7map's checks")
endif()
add_custom_target(kzx7_fuzzers)

function(kzx7_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  # Like a library's tests, a fuzz target may include its internal headers.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz-bin)
  add_dependencies(kzx7_fuzzers ${name})
endfunction()

set(fuzz_dir ${PROJECT_SOURCE_DIR}/tests/fuzz)
# The level loader, its stream and field-keeping paths and the writer.
kzx7_fuzzer(level_load_fuzz SOURCES ${fuzz_dir}/level_load_fuzz.cpp LIBS kzx7_levelfile)
# kzx7map's checks and reports on whatever loads.
kzx7_fuzzer(map_check_fuzz SOURCES ${fuzz_dir}/map_check_fuzz.cpp LIBS kzx7map_core)
# A whole `kzx7map check` run: the program's own main, as a function.
add_library(kzx7map_main_as_function OBJECT ${PROJECT_SOURCE_DIR}/programs/kzx7map/main.cpp)
target_compile_definitions(kzx7map_main_as_function PRIVATE main=kzx7map_main)
target_link_libraries(kzx7map_main_as_function PRIVATE kzx7map_core)
kzx7_fuzzer(whole_check_fuzz SOURCES ${fuzz_dir}/whole_check_fuzz.cpp $<TARGET_OBJECTS:kzx7map_main_as_function>
            LIBS kzx7map_core)
# The checks of datafiles and BMP pictures, and the loaders behind them.
kzx7_fuzzer(artwork_check_fuzz SOURCES ${fuzz_dir}/artwork_check_fuzz.cpp LIBS kzx7_artwork)
