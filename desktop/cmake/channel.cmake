# Permission set and page-command channel: a static library, its tests and
# (with -DORVANE_FUZZ=ON and clang) the libFuzzer target.
get_filename_component(ORVANE_DESKTOP_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
pkg_check_modules(ORVANE_GLIB REQUIRED IMPORTED_TARGET glib-2.0)

set(ORVANE_PERMISSION_DATA_CPP "${CMAKE_CURRENT_BINARY_DIR}/generated/permission_data.cpp")
add_custom_command(
  OUTPUT "${ORVANE_PERMISSION_DATA_CPP}"
  COMMAND "${CMAKE_COMMAND}" -DINPUT=${ORVANE_DESKTOP_DIR}/config/permissions.json
          -DOUTPUT=${ORVANE_PERMISSION_DATA_CPP} -DNAMESPACE=orvane -DFUNCTION=builtin_permission_data
          -DHEADER=context/permissions.h -P "${ORVANE_DESKTOP_DIR}/cmake/embed_text.cmake"
  DEPENDS "${ORVANE_DESKTOP_DIR}/config/permissions.json" "${ORVANE_DESKTOP_DIR}/cmake/embed_text.cmake"
  COMMENT "Embedding the permission manifests")

add_library(orvane_channel STATIC
  "${ORVANE_DESKTOP_DIR}/src/context/permissions.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/channel.cpp"
  "${ORVANE_DESKTOP_DIR}/src/shell/command_groups.cpp"
  "${ORVANE_PERMISSION_DATA_CPP}")
target_include_directories(orvane_channel PUBLIC "${ORVANE_DESKTOP_DIR}/src")
target_link_libraries(orvane_channel PUBLIC nlohmann_json::nlohmann_json PkgConfig::ORVANE_GLIB)
target_compile_features(orvane_channel PUBLIC cxx_std_20)
