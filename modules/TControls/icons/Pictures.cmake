# The module's pictures, drawn by the build: tcontrols_pictures writes them into
# the build tree and they are embedded under qrc:/TControls/ with the viewcontrols_classes
# resources, at the paths the QML and the cursor area use ("qrc:/TControls/icons/…",
# "qrc:/TControls/hslchs/…"). Included from the module's CMakeLists.txt after
# viewcontrols_classes; a new picture is drawn in TControlsPictures.cpp and named here.
set(TCONTROLS_PICTURES_DIR ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(TCONTROLS_PICTURES
  icons/arrow-up-down-s.png icons/arrow-up-l.png icons/arrow-down-l.png icons/center-white.png icons/list-white.png icons/trash.png icons/triangle-white.png
  icons/inverse-white.png icons/hand-white.png icons/reset.png icons/black-l.png icons/white-l.png
  icons/Slider-hue.png "icons/Slider-black to white.png" "icons/Slider-white to black.png"
  icons/Slider-saturation.png icons/Slider-shadows.png icons/Slider-highlights.png
  icons/Slider-clarity.png icons/Slider-temp.png icons/Slider-tint.png
  icons/edge-left.png icons/edge-top.png icons/edge-bottom.png icons/edge-right.png
  icons/rotate_left.png icons/rotate_right.png icons/rotate_top.png icons/rotate_bottom.png
  icons/single.png icons/single-split-horizontal.png icons/single-split-vertical.png
  icons/split-horizontal.png icons/split-vertical.png
  icons/import-white.png icons/corner-triangle.png icons/add-module-plus.png
  icons/original_ffffff_25.png icons/in_ffffff_25.png icons/out_ffffff_25.png icons/100_ffffff_25.png
  icons/fit_ffffff_25.png icons/add2.png icons/back2.png icons/previous_white.png icons/next_white.png
  icons/apply_white.png icons/new_preset_white.png icons/undo_white.png icons/redo_white.png icons/clear_white.png)
foreach(channel red orange yellow green aqua blue purple magenta overall)
  list(APPEND TCONTROLS_PICTURES hslchs/${channel}.png hslchs/${channel}@2x.png)
endforeach()

add_executable(tcontrols_pictures ${CMAKE_CURRENT_LIST_DIR}/TControlsPictures.cpp)
target_link_libraries(tcontrols_pictures PRIVATE Qt5::Gui)
# No fused multiply-add: the same pixels on every processor.
target_compile_options(tcontrols_pictures PRIVATE -ffp-contract=off)

list(TRANSFORM TCONTROLS_PICTURES PREPEND ${TCONTROLS_PICTURES_DIR}/ OUTPUT_VARIABLE tcontrolsPictureFiles)
add_custom_command(OUTPUT ${tcontrolsPictureFiles}
  COMMAND tcontrols_pictures ${TCONTROLS_PICTURES_DIR}
  DEPENDS tcontrols_pictures
  COMMENT "Drawing the TControls pictures" VERBATIM)

# qt5_add_resources (not AUTORCC) so that rcc waits for the drawn files.
set(tcontrolsPicturesQrc ${CMAKE_CURRENT_BINARY_DIR}/tcontrols_pictures.qrc)
zv_generate_qrc(${tcontrolsPicturesQrc} PREFIX /TControls BASE ${TCONTROLS_PICTURES_DIR} FILES ${TCONTROLS_PICTURES})
qt5_add_resources(tcontrolsPicturesRcc ${tcontrolsPicturesQrc})
target_sources(viewcontrols_classes PRIVATE ${tcontrolsPicturesRcc})

