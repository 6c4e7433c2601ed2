# Every layer above the engine and the layers it may include and link (the engine is always
# allowed). scripts/check-layers reads this file, so it is the one truth about which layer may use
# which. A layer whose folder holds no source or header yet is skipped, and so are dependencies on
# it, so the tree builds at every stage of its growth.
set(ICECREAM_GAME_LIBS engine)
function(icecream_game_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
  if(NOT files)
    return()
  endif()
  set(deps engine)
  foreach(d ${L_DEPS})
    if(TARGET ${d})
      list(APPEND deps ${d})
    endif()
  endforeach()
  icecream_layer(${name} DEPS ${deps})
  set(ICECREAM_GAME_LIBS ${ICECREAM_GAME_LIBS} ${name} PARENT_SCOPE)
endfunction()

icecream_game_layer(platform DEPS CURL::libcurl)
icecream_game_layer(core)
icecream_game_layer(tween DEPS core)
icecream_game_layer(audio DEPS core tween)
icecream_game_layer(locale DEPS core)
icecream_game_layer(ui DEPS core tween audio locale)
icecream_game_layer(services DEPS core tween ui audio locale platform)
icecream_game_layer(characters DEPS core tween)
icecream_game_layer(icecream DEPS core tween)
icecream_game_layer(gamedata DEPS core tween icecream characters services)
# The settings keep their file through the game data's serializers, which set unreadable files aside.
icecream_game_layer(settings DEPS core tween ui audio locale services gamedata)
icecream_game_layer(cook DEPS core tween ui audio locale characters)
# The ice-cream game proper: controller, stations, order bubbles and the in-game HUD.
icecream_game_layer(game DEPS core tween ui audio locale characters cook icecream gamedata)
# The app shell: menus, endings, tutorials, the game scene's controller.
icecream_game_layer(app DEPS core tween ui audio locale platform settings services characters cook icecream gamedata game)
icecream_game_layer(intro DEPS core tween ui audio locale)
icecream_game_layer(scenes DEPS core tween ui audio locale settings services characters cook icecream gamedata game app intro)
# The automatic player: plays the whole game through the pointer input, as the program's --autoplay.
icecream_game_layer(autoplay DEPS core tween ui audio locale settings services characters cook icecream gamedata game app intro scenes)
set(ICECREAM_GAME_LIBS ${ICECREAM_GAME_LIBS} PARENT_SCOPE)
