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

# holds: stand-ins for adverts, purchases and store review, the opener of addresses, real web requests
icecream_game_layer(platform DEPS CURL::libcurl)
# holds: the framework's base: the engine object and its systems, events, timers, pools, extensions
icecream_game_layer(core)
# holds: tweens, easing curves, animation events and procedural motions
icecream_game_layer(tween DEPS core)
# holds: the sound settings (each kind's switch, level and volume) and the sound systems: music,
# effects, voice and each scene's sound manager
icecream_game_layer(audio DEPS core tween)
# holds: languages, their tables and the labels that follow the chosen one
icecream_game_layer(locale DEPS core)
# holds: the HUD widgets of the framework: buttons, switches, sliders, pop-ups, fades, scroll snap
icecream_game_layer(ui DEPS core tween audio locale)
# holds: the typing dialogue box, its configuration and the word highlighter
icecream_game_layer(dialogue DEPS core tween ui audio locale)
# holds: the serializers that keep records in files or preferences and set unreadable ones aside;
# over the engine alone
icecream_game_layer(storage)
# holds: the framework's services over the platform: adverts and their pacing, store, review,
# promotion download, the grown-ups' gate, the busy overlay
icecream_game_layer(services DEPS core tween ui audio locale platform)
# holds: the framework's settings system (sound switches, language) and its view
icecream_game_layer(settings DEPS core tween ui audio locale services storage)
# holds: characters built from parts, blinking and talking
icecream_game_layer(characters DEPS core tween)
# The framework ends here. The layers from this one on are the game's: they get the engine object
# handed to them (a scene's starter, the scene's build, StartSystem) and never call
# ZEngine::Instance(); scripts/check-layers fails when one does.
set(ICECREAM_FIRST_GAME_LAYER records)
# holds: the game's records: its configuration, levels, orders and the player's progress
icecream_game_layer(records DEPS core tween)
# holds: the game data system: coins, progress, purchases granted, comfort settings, play counter
icecream_game_layer(progress DEPS core tween audio records services storage)
# holds: the cooking kit: customers and their looks, bubbles, spawner, gauges, notifications
icecream_game_layer(cook DEPS core tween ui audio locale characters)
# holds: a level of the ice-cream game: its controller, stations, order items and in-game HUD
icecream_game_layer(level DEPS core tween ui audio locale characters cook records progress)
# holds: the app shell, a subfolder per screen: intro, menu, settings, store, play (the game
# scene's controller, tutorials, pause and endings) and the widgets they share. Its subfolders,
# lowest first: each may include only those before it.
set(app_FOLDERS widgets settings store intro menu play)
icecream_game_layer(app DEPS core tween ui audio locale platform settings services characters cook records progress level)
# holds: the scene builders and templates with their designer values; demo/ the demonstration scenes
icecream_game_layer(scenes DEPS core tween ui audio locale settings services characters cook records progress level app dialogue)
# holds: the automatic player: plays the whole game through the pointer input, as the program's --autoplay
icecream_game_layer(autoplay DEPS core tween ui audio locale settings services characters cook records progress level app dialogue scenes)
set(ICECREAM_GAME_LIBS ${ICECREAM_GAME_LIBS} PARENT_SCOPE)
