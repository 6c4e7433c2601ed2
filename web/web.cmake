# The browser build of the game (scripts/web): the program as index.html (our own page),
# index.js and index.wasm, with the assets and fonts packed into index.data, all in ICECREAM_WEB_OUT.
set(ICECREAM_WEB_OUT ${CMAKE_BINARY_DIR}/web CACHE PATH "Where the page is written")
# scripts/web packs a copy whose long sounds are Ogg Vorbis.
set(ICECREAM_WEB_ASSETS ${CMAKE_SOURCE_DIR}/assets CACHE PATH "The assets the page packs")

# scripts/web puts the page's fonts among its assets.
set(ICECREAM_WEB_FONTS ${ICECREAM_FONT_FILES} CACHE STRING "Fonts packed beside the assets")

set(web_dir ${CMAKE_SOURCE_DIR}/web)
# SHELL: keeps CMake from merging the repeated --preload-file flags.
set(web_files "SHELL:--preload-file ${ICECREAM_WEB_ASSETS}@/assets")
foreach(font ${ICECREAM_WEB_FONTS})
  get_filename_component(font_name ${font} NAME)
  list(APPEND web_files "SHELL:--preload-file ${font}@/assets/fonts/${font_name}")
endforeach()

set_target_properties(icecream_game PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${ICECREAM_WEB_OUT})
target_link_options(icecream_game PRIVATE
  -O2
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMAX_WEBGL_VERSION=2
  # SDL's renderer uses no WebGL extension: enabling every one the browser offers costs the start
  # tens of milliseconds on the page's one thread.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  # The audio library's page code calls these runtime helpers (a file: their names start with a
  # "$", which the link command would not pass on intact).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_dir}/runtime-helpers.json"
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString"
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--pre-js ${web_dir}/pre.js"
  "SHELL:--pre-js ${web_dir}/audio.js"
  ${web_files})
# The link reads these; a change to any of them relinks.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${ICECREAM_WEB_ASSETS}/*)
set_property(TARGET icecream_game APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${web_dir}/pre.js ${web_dir}/audio.js ${web_assets} ${ICECREAM_WEB_FONTS})
