# Tests that start one of our programs themselves get ORVESSA_EMULATOR: the
# emulator's command as quoted strings, each followed by a comma (nothing in a
# native build), to put in front of the program's path.
function(orvessa_emulator_definition target)
  set(emulator "")
  foreach(part IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND emulator "\"${part}\",")
  endforeach()
  target_compile_definitions(${target} PRIVATE "ORVESSA_EMULATOR=${emulator}")
endfunction()
