/*
 * Drives a toggle button group through the widget test harness, by direct calls, mouse clicks and
 * gamepad input. The fixture builds three stacked buttons and hands them to the group, which
 * deletes them. Tests compare the selected index with looks(), the buttons' visual states: 0 is
 * normal, 1 the down look of the selection, 2 hover. A selection made by a direct call reaches
 * those states with the next frame, so such tests run a frame before reading them.
 */
#include "gui/widgets/ButtonTestSupport.h"

#include <string>
#include <vector>

#include "widgets/ToggleButtonGroup.h"

using namespace buttontest;
using PGUI::Button;
using PGUI::ToggleButtonGroup;

namespace {

// Outlives a single test, so SetUp sets it back to 0.
int g_deleted = 0;

struct CountedButton : Button {
  ~CountedButton() override { g_deleted++; }
};

// A group at (100, 100) of three 80 x 30 buttons, one below the other.
class ToggleButtonGroupTest : public WidgetTest {
protected:
  ToggleButtonGroup *group = nullptr;
  std::vector<Button *> buttons;

  void SetUp() override {
    WidgetTest::SetUp();
    g_deleted = 0;
    group = place(make<ToggleButtonGroup>(), 100, 100);
    for (int i = 0; i < 3; i++) {
      // A plain new, because addButton passes ownership to the group.
      Button *b = new CountedButton();
      b->setPixelOffset(0, 40 * i);
      b->setPixelSize(80, 30);
      group->addButton(b);
      buttons.push_back(b);
    }
    // The last button starts at 80 and is 30 high, so the group becomes 80 x 110.
    group->fitToButtons();
    // The pointer at (10, 10) is outside the group, so the first look shows selection without
    // hover.
    frame(10, 10, false);
  }

  // Index 1 gives 100 + 40 + 15 = 155.
  int centreY(int index) { return 100 + 40 * index + 15; }
  std::vector<int> looks() {
    std::vector<int> out;
    for (Button *b : buttons)
      out.push_back(b->getVisualState());
    return out;
  }
};

TEST_F(ToggleButtonGroupTest, FirstButtonIsSelectedAndTheGroupOwnsItsButtons) {
  EXPECT_EQ(group->getButtonCount(), 3);
  EXPECT_EQ(group->getSelectedIndex(), 0);
  EXPECT_EQ(group->getSelectedButton(), buttons[0]);
  EXPECT_EQ(buttons[1]->getListener(), static_cast<PGUI::Listener *>(group));
  EXPECT_EQ(buttons[2]->getParent(), group);
  EXPECT_EQ(looks(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(group->getButton(3), nullptr);
  EXPECT_EQ(group->getButton(-1), nullptr);
  EXPECT_EQ(group->getPixelWidth(), 80);
  EXPECT_EQ(group->getPixelHeight(), 110);

  group->clear();
  EXPECT_EQ(g_deleted, 3);
  EXPECT_TRUE(group->getChildren().empty());
  EXPECT_EQ(group->getSelectedIndex(), -1);
  EXPECT_EQ(group->getSelectedButton(), nullptr);
}

TEST_F(ToggleButtonGroupTest, DestructorDeletesTheButtons) {
  root.removeChild(group);
  // The group leaves both the tree and the owned list before the delete, so neither keeps a
  // pointer to freed memory.
  owned.erase(std::find(owned.begin(), owned.end(), group));
  delete group;
  EXPECT_EQ(g_deleted, 3);
}

TEST_F(ToggleButtonGroupTest, SelectClampsToTheButtons) {
  struct Case {
    int index, selected;
  } cases[] = {{7, 2}, {-4, 0}, {1, 1}, {2, 2}, {0, 0}};
  // Each case moves the selection away from the one before (0, 2, 0, 1, 2, 0), so a select that
  // did nothing would fail.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.index);
    group->select(c.index);
    EXPECT_EQ(group->getSelectedIndex(), c.selected);
    // Every button looks normal until the next frame shows the selection.
    EXPECT_EQ(looks(), (std::vector<int>{0, 0, 0}));
    frame(10, 10, false);
    std::vector<int> expected(3, 0);
    expected[c.selected] = 1;
    EXPECT_EQ(looks(), expected);
  }

  // With no buttons there is nothing to clamp to, and the index stays -1.
  ToggleButtonGroup *empty = make<ToggleButtonGroup>();
  empty->select(3);
  EXPECT_EQ(empty->getSelectedIndex(), -1);
}

TEST_F(ToggleButtonGroupTest, SelectButtonIgnoresForeignButtons) {
  Button *stranger = make<Button>();
  group->selectButton(buttons[2]);
  EXPECT_EQ(group->getSelectedIndex(), 2);
  // Neither a foreign button nor null clears the selection; index 2 stays.
  group->selectButton(stranger);
  EXPECT_EQ(group->getSelectedIndex(), 2);
  group->selectButton(nullptr);
  EXPECT_EQ(group->getSelectedIndex(), 2);
}

TEST_F(ToggleButtonGroupTest, ClickingAButtonSelectsItAndHoverCannotUndoIt) {
  click(140, centreY(1));
  EXPECT_EQ(group->getSelectedIndex(), 1);
  EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));

  // Hover over the others and away: the selection keeps its down look.
  frame(140, centreY(2), false);
  EXPECT_EQ(looks(), (std::vector<int>{0, 1, 2}));
  frame(10, 10, false);
  EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));

  // Clicking the selected button again keeps it.
  click(140, centreY(1));
  EXPECT_EQ(group->getSelectedIndex(), 1);
  EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));
}

TEST_F(ToggleButtonGroupTest, GamepadChoosesAButton) {
  // The priority makes the pad land on the last button first, so accepting it must change the
  // selection from 0 to 2.
  buttons[2]->setFocusPriority(5);
  takeControlWithThePad();
  ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), buttons[2]);
  pressAccept();
  EXPECT_EQ(group->getSelectedIndex(), 2);
  // A stick value of -1 moves the focus up. Focus alone does not select; the accept press does.
  pushStick(0, -1);
  ASSERT_EQ(PGUI::ControllerOnMenus::getInstance()->getFocused(), buttons[1]);
  pressAccept();
  EXPECT_EQ(group->getSelectedIndex(), 1);
  EXPECT_EQ(looks(), (std::vector<int>{0, 1, 0}));
}

} // namespace
