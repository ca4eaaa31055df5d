# The permission manifests, embedded into the program as data, and the sources of
# the permission set and the page-command channel (shared with fuzz/).
get_filename_component(ORVANE_DESKTOP_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(ORVANE_PERMISSION_DATA_CPP "${CMAKE_CURRENT_BINARY_DIR}/generated/permission_data.cpp")
add_custom_command(
  OUTPUT "${ORVANE_PERMISSION_DATA_CPP}"
  COMMAND "${CMAKE_COMMAND}" -DINPUT=${ORVANE_DESKTOP_DIR}/config/permissions.json
          -DOUTPUT=${ORVANE_PERMISSION_DATA_CPP} -DNAMESPACE=orvane -DFUNCTION=builtin_permission_data
          -DHEADER=context/permissions.h -P "${ORVANE_DESKTOP_DIR}/cmake/embed_text.cmake"
  DEPENDS "${ORVANE_DESKTOP_DIR}/config/permissions.json" "${ORVANE_DESKTOP_DIR}/cmake/embed_text.cmake"
  COMMENT "Embedding the permission manifests")

set(ORVANE_CHANNEL_SOURCES
  "${ORVANE_DESKTOP_DIR}/src/context/permissions.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/channel.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/header_rules.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/json_reading.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/request_reading.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/replies.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/command_groups.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/group_support.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/path_group.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/event_group.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/window_groups.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel/groups/resource_groups.cpp"
  "${ORVANE_PERMISSION_DATA_CPP}")
