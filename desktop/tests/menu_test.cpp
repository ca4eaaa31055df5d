/*
 * Checks the standard menu bar as data, with no window or toolkit menu involved. The tree is
 * flattened into rows to compare its labels and accelerators, then indexed directly for its
 * actions and identifiers. The remaining tests cover the ampersand rules that tie app_item_label,
 * which writes stored labels, to shown_label, which turns them into visible text.
 */
#include "shell/app/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

struct Row {
    std::string menu;
    std::string shown;  // "-" for a separator
    std::string accelerator;
};

// Each menu gives a title row with empty label and accelerator, followed by one row per item, so a
// menu without items, such as Help, still appears. Labels pass through shown_label, so the rows
// hold what the user sees and not the stored form.
std::vector<Row> flatten(const std::vector<Menu>& bar) {
    std::vector<Row> rows;
    for (const Menu& menu : bar) {
        rows.push_back({menu.title, "", ""});
        for (const MenuItem& item : menu.items) {
            if (item.kind == MenuItem::Kind::Separator) {
                rows.push_back({menu.title, "-", ""});
            } else {
                rows.push_back({menu.title, shown_label(item.label), gtk_accelerator(item.shortcut)});
            }
        }
    }
    return rows;
}

TEST(StandardMenu, TreeLabelsAndShortcuts) {
    const std::vector<Row> expected = {
        {"Orvane PDF", "", ""},
        {"Orvane PDF", "About Orvane PDF", ""},
        {"Orvane PDF", "-", ""},
        {"Orvane PDF", "Hide Orvane PDF", "<Control>h"},
        {"Orvane PDF", "-", ""},
        {"Orvane PDF", "Quit Orvane PDF", "<Control>q"},
        {"File", "", ""},
        {"File", "Close Window", "<Control>w"},
        {"Edit", "", ""},
        {"Edit", "Undo", "<Control>z"},
        {"Edit", "Redo", "<Control><Shift>z"},
        {"Edit", "-", ""},
        {"Edit", "Cut", "<Control>x"},
        {"Edit", "Copy", "<Control>c"},
        {"Edit", "Paste", "<Control>v"},
        {"Edit", "Select All", "<Control>a"},
        {"View", "", ""},
        {"View", "Toggle Full Screen", "F11"},
        {"Window", "", ""},
        {"Window", "Minimize", "<Control>m"},
        {"Window", "Zoom", ""},
        {"Window", "-", ""},
        {"Window", "Close Window", "<Control>w"},
        {"Help", "", ""},
    };
    const auto rows = flatten(standard_menu_bar("Orvane PDF", "Orvane PDF"));
    // Stops here on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].menu, expected[i].menu);
        EXPECT_EQ(rows[i].shown, expected[i].shown);
        EXPECT_EQ(rows[i].accelerator, expected[i].accelerator);
    }
}

TEST(StandardMenu, ActionsAndIdentifiers) {
    const auto bar = standard_menu_bar("Orvane PDF", "Orvane PDF");
    // The fixed indexes below rely on this count, the highest being bar[5].
    ASSERT_EQ(bar.size(), 6u);
    EXPECT_EQ(bar[4].id, "window");
    EXPECT_EQ(bar[5].id, "help");
    EXPECT_TRUE(bar[5].items.empty());
    // Close Window in File and in Window is the same action with the same shortcut.
    EXPECT_EQ(bar[1].items[0].action, MenuAction::CloseWindow);
    // Separators take up an index: Minimize is 0, Zoom 1, the separator 2 and Close Window 3.
    EXPECT_EQ(bar[4].items[3].action, MenuAction::CloseWindow);
    EXPECT_EQ(bar[1].items[0].shortcut, bar[4].items[3].shortcut);
    EXPECT_EQ(bar[0].items[0].action, MenuAction::About);
    EXPECT_EQ(bar[0].items[4].action, MenuAction::Quit);
    EXPECT_EQ(bar[3].items[0].action, MenuAction::ToggleFullScreen);
    EXPECT_EQ(bar[4].items[1].action, MenuAction::Zoom);
}

// A running name is trimmed, then each ampersand is doubled so that it is not read as a mnemonic
// mark. "Tom & Jerry" is stored as "Tom && Jerry" and shown with one ampersand again. A name that
// is empty or only white space leaves the verb alone, with no trailing space.
TEST(StandardMenu, ApplicationNameInLabels) {
    struct Case {
        std::string running_name;
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {"Orvane PDF", "Quit Orvane PDF", "Quit Orvane PDF"},
        {"  Orvane PDF\n", "Quit Orvane PDF", "Quit Orvane PDF"},
        {"", "Quit", "Quit"},
        {" \t ", "Quit", "Quit"},
        {"Tom & Jerry", "Quit Tom && Jerry", "Quit Tom & Jerry"},
        {"A&&B", "Quit A&&&&B", "Quit A&&B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running_name);
        EXPECT_EQ(app_item_label("Quit", c.running_name), c.stored);
        EXPECT_EQ(shown_label(c.stored), c.shown);
    }
    // The application submenu keeps the product name as its title whatever the
    // running name is.
    const auto bar = standard_menu_bar("Orvane PDF", "");
    EXPECT_EQ(bar[0].title, "Orvane PDF");
    EXPECT_EQ(shown_label(bar[0].items[0].label), "About");
}

// A single ampersand is dropped and the letter after it kept, a doubled one becomes one literal
// ampersand, and one at the very end disappears.
TEST(StandardMenu, MnemonicMarksAreRemoved) {
    const std::pair<std::string, std::string> cases[] = {
        {"C&lose Window", "Close Window"}, {"Cu&t", "Cut"}, {"&Copy", "Copy"},
        {"Select &All", "Select All"},     {"R&&D", "R&D"}, {"trailing&", "trailing"},
        {"", ""},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(shown_label(stored), shown) << stored;
}

}  // namespace
}  // namespace orvane
