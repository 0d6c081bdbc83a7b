# The web edition's build (scripts/build-web runs it under emcmake): the game as playtree.js and
# playtree.wasm, and the engine, input and activity tests as Node programs. The pack and the host
# tools come from the desktop build.

# What a page downloads: the game is built for size as its libraries are (web/build-libraries).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")

# Scene loading reports bad content with exceptions: WebAssembly's own (in Chrome since 95, Firefox
# 100, Safari 15.2 and Node 17), which the module throws and unwinds itself, where emscripten's
# older kind sent every call that may throw through JavaScript. The tests' GoogleTest is built so
# too (web/build-libraries).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

set(PLAYTREE_WEB_TEST_DIRS engine input activities)

# SDL2_image reads PNG with its own decoder here (web/build-libraries), yet its config still asks
# for libpng.
add_library(PNG::PNG INTERFACE IMPORTED)

# The libraries are built static only; their configs name the static targets. Called once they
# are found.
function(playtree_web_library_targets)
  foreach(target SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf)
    if(NOT TARGET ${target} AND TARGET ${target}-static)
      add_library(${target} INTERFACE IMPORTED)
      target_link_libraries(${target} INTERFACE ${target}-static)
    endif()
  endforeach()
endfunction()

# Called once the playtree target exists: what the page needs of the module.
function(playtree_web_executable target)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency
    -sEXPORTED_FUNCTIONS=_main,_playtree_back,_playtree_drop_pending_load,_playtree_safe_area,_playtree_font_files_changed,_playtree_sync_profile
    # SDL's audio calls emscripten's functions listed there from its JavaScript (emscripten's own
    # SDL port would add them); one resumes the sound on the first touch, click or key, which is
    # when browsers allow it.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_FUNCTION_LIST_DIR}/sdl_library_functions.json)
endfunction()
