// The allowed page commands that this platform does not have: each answers
// "Command … not found". The README names them; this list keeps it honest.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "channel_test_support.h"

namespace orvane {
namespace {

TEST(AllowedCommands, ThoseThisPlatformLacksAnswerNotFound) {
  test_support::WiredChannel wired;
  auto checker = build_permission_checker();
  std::set<std::string> not_found;
  std::size_t allowed = 0;
  for (const auto &[command, entries] : checker->resolved().allowed) {
    if (!command.starts_with("plugin:"))
      continue;
    ++allowed;
    const auto answer = wired.send(test_support::WiredChannel::post(command));
    if (!answer)
      continue;
    const std::string name = command.substr(command.find('|') + 1);
    const nlohmann::json body =
        nlohmann::json::parse(test_support::body_text(*answer), nullptr, false);
    if (test_support::header(*answer, std::string(kResultHeader)) == "error" &&
        body == "Command " + name + " not found")
      not_found.insert(command);
  }
  EXPECT_EQ(allowed, 92u);
  std::set<std::string> expected = {
      // Event listeners of the application object.
      "plugin:app|register_listener",
      "plugin:app|remove_listener",
      // Activity and scene names of other platforms.
      "plugin:window|activity_name",
      "plugin:window|scene_identifier",
  };
  // Native menus from pages: the menu group declines every command.
  for (const char *name : {"append",
                           "create_default",
                           "get",
                           "insert",
                           "is_checked",
                           "is_enabled",
                           "items",
                           "new",
                           "popup",
                           "prepend",
                           "remove",
                           "remove_at",
                           "set_accelerator",
                           "set_as_app_menu",
                           "set_as_help_menu_for_nsapp",
                           "set_as_window_menu",
                           "set_as_windows_menu_for_nsapp",
                           "set_checked",
                           "set_enabled",
                           "set_icon",
                           "set_text",
                           "text"})
    expected.insert(std::string("plugin:menu|") + name);
  EXPECT_EQ(expected.size(), 26u);
  EXPECT_EQ(not_found, expected);
}

} // namespace
} // namespace orvane
