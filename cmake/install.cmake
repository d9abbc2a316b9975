# `cmake --install BUILD --prefix P` lays the game out as a desktop game: P/bin/gildmoor, its data
# in P/share/gildmoor/data (where the binary looks beside itself, so these folders are fixed), the
# project's shared libraries it links in P/lib/gildmoor, and its desktop entry, icon and AppStream
# metainfo where desktops and software centres find them.
set(GM_APP_ID io.github.gildmoor.Gildmoor)
set(GM_DIST_DIR ${CMAKE_SOURCE_DIR}/dist/linux)
set(GM_PRIVATE_LIBDIR lib/gildmoor)

# The metainfo's newest release is the version the build stamps on the game.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GM_DIST_DIR}/${GM_APP_ID}.metainfo.xml)
file(READ ${GM_DIST_DIR}/${GM_APP_ID}.metainfo.xml gm_metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" gm_release "${gm_metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${GM_APP_ID}.metainfo.xml: the first <release> is '${CMAKE_MATCH_1}', the project is "
                      "${PROJECT_VERSION}: add a release for it")
endif()

# The project's own libraries TARGET links, directly or through other ones.
function(gm_linked_libraries target out)
  set(found)
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(deps ${current} LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(NOT TARGET ${dep} OR dep IN_LIST found)
        continue()
      endif()
      get_target_property(imported ${dep} IMPORTED)
      if(NOT imported)
        list(APPEND found ${dep})
        list(APPEND pending ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

if(TARGET gildmoor)
  install(TARGETS gildmoor RUNTIME DESTINATION bin)
  gm_linked_libraries(gildmoor gm_libraries)
  set(gm_shared)
  foreach(lib IN LISTS gm_libraries)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND gm_shared ${lib})
    endif()
  endforeach()
  if(gm_shared)
    # Found beside each other and from the binary wherever the prefix is moved.
    set_target_properties(gildmoor PROPERTIES INSTALL_RPATH "$ORIGIN/../${GM_PRIVATE_LIBDIR}")
    set_target_properties(${gm_shared} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${gm_shared} LIBRARY DESTINATION ${GM_PRIVATE_LIBDIR})
  endif()
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION share/gildmoor/data)
install(FILES ${GM_DIST_DIR}/${GM_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${GM_DIST_DIR}/${GM_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${GM_DIST_DIR}/${GM_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
