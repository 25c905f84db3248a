# The user's guide: docs/guide/guide.md as one HTML page, with the pictures of its masks drawn by
# the program itself (kvfedit --render), in build/guide/; installed under share/doc/kvfedit/guide.
# The same pictures are kept in docs/guide/pictures/ for reading the guide (and the README) in the
# repository: `cmake --build build --target guide_pictures` puts the built ones there, and the
# test script_guide checks that the kept ones are what the program draws.
add_executable(kvfguidehtml tools/GuideHtml.cpp)
target_link_libraries(kvfguidehtml PRIVATE Qt6::Gui)

set(KVF_GUIDE ${CMAKE_CURRENT_BINARY_DIR}/guide)
set(KVF_GUIDE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/docs/guide)
set(KVF_GUIDE_PICTURES)

# mask picture: the mask drawn at twice its size, for sharp pictures on any screen.
function(kvf_guide_picture mask picture)
  add_custom_command(OUTPUT ${KVF_GUIDE}/pictures/${picture}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${KVF_GUIDE}/pictures
                     COMMAND $<TARGET_FILE:kvfedit> --render ${mask} ${KVF_GUIDE}/pictures/${picture} --scale 2
                     DEPENDS kvfedit ${mask}
                     COMMENT "Drawing the guide's picture ${picture}"
                     VERBATIM)
  set(KVF_GUIDE_PICTURES ${KVF_GUIDE_PICTURES} ${KVF_GUIDE}/pictures/${picture} PARENT_SCOPE)
endfunction()

kvf_guide_picture(${KVF_GUIDE_SOURCE}/masks/customer.kvf customer.png)
kvf_guide_picture(${KVF_GUIDE_SOURCE}/masks/shuffled.kvf shuffled.png)
# The import example: the dialog of a script made a mask, then drawn.
add_custom_command(OUTPUT ${KVF_GUIDE}/masks/contact.kvf
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${KVF_GUIDE}/masks
                   COMMAND $<TARGET_FILE:kvfedit> --import ${KVF_GUIDE_SOURCE}/masks/contact.rc IDD_CONTACT
                           ${KVF_GUIDE}/masks/contact.kvf
                   DEPENDS kvfedit ${KVF_GUIDE_SOURCE}/masks/contact.rc ${KVF_GUIDE_SOURCE}/masks/resource.h
                   COMMENT "Importing the guide's example dialog"
                   VERBATIM)
kvf_guide_picture(${KVF_GUIDE}/masks/contact.kvf contact.png)

add_custom_command(OUTPUT ${KVF_GUIDE}/index.html
                   COMMAND kvfguidehtml ${KVF_GUIDE_SOURCE}/guide.md ${KVF_GUIDE}/index.html
                   DEPENDS kvfguidehtml ${KVF_GUIDE_SOURCE}/guide.md ${KVF_GUIDE_PICTURES}
                   COMMENT "Making the user's guide"
                   VERBATIM)
add_custom_target(guide ALL DEPENDS ${KVF_GUIDE}/index.html ${KVF_GUIDE_PICTURES})
add_custom_target(guide_pictures
                  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KVF_GUIDE_PICTURES} ${KVF_GUIDE_SOURCE}/pictures
                  DEPENDS ${KVF_GUIDE_PICTURES}
                  COMMENT "Keeping the guide's pictures in docs/guide/pictures"
                  VERBATIM)
install(FILES ${KVF_GUIDE}/index.html DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kvfedit/guide)
install(FILES ${KVF_GUIDE_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kvfedit/guide/pictures)
