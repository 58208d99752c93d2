# Compiles the drawings and copies the other resources into res/ beside the programs.

set(RES ${CMAKE_BINARY_DIR}/res)

# Compiles each drawing in `source` into `res`/`folder`, and appends what it makes to the list `outputs`.
function(compile_drawings outputs source res folder)
  file(GLOB drawings CONFIGURE_DEPENDS ${source}/*.svg)
  foreach(drawing ${drawings})
    get_filename_component(name ${drawing} NAME_WE)
    set(stamp ${CMAKE_BINARY_DIR}/drawn/${name})
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND scenec ${drawing} ${CMAKE_SOURCE_DIR}/art/symbols ${res} ${folder} ${stamp}
      DEPENDS scenec ${drawing}
      DEPFILE ${stamp}.d
      COMMENT "Drawing ${name}"
      VERBATIM)
    list(APPEND ${outputs} ${stamp})
  endforeach()
  set(${outputs} ${${outputs}} PARENT_SCOPE)
endfunction()

set(resource_files)
foreach(pair
    title:TitleScene play:GameScene screens:GameScene clear:ClearScene items:Items
    front:ObjectLayers/View1 right:ObjectLayers/View2 back:ObjectLayers/View3 left:ObjectLayers/View4
    ringroom:ObjectLayers/View5 rooftop:ObjectLayers/View6 bonus:ObjectLayers/Bonus phone:ObjectLayers/Game)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 folder)
  compile_drawings(resource_files ${CMAKE_SOURCE_DIR}/art/${source} ${RES} ${folder})
endforeach()

file(GLOB_RECURSE plain_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/res ${CMAKE_SOURCE_DIR}/res/*)
foreach(file ${plain_files})
  add_custom_command(
    OUTPUT ${RES}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/res/${file} ${RES}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/res/${file}
    COMMENT "Copying ${file}"
    VERBATIM)
  list(APPEND resource_files ${RES}/${file})
endforeach()

add_custom_target(resources ALL DEPENDS ${resource_files})
