/*
 * Checks GridCursor, the keyboard cursor on the integer grid from -kCursorLimit to kCursorLimit
 * (the rows use 10). StartFrom moves the cursor to the nearest grid point of a pressed float
 * point, keeps it inside the grid and hides it. Press moves it by one or five units, or home to
 * the origin; it reports whether the cursor moved and shows it. The last test ties the cursor's
 * pixel position to ClickSequencer::TrackCursor, which maps a pixel back onto the grid.
 */
#include "core/grid_cursor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/click_sequencer.h"
#include "core/memory_list_box.h"
#include "quiet_input_host.h"
#include "support/fake_message_service.h"

namespace kaznel {
namespace {

// Shared by the two parameterised suites below, each of whose rows carries a name.
template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  return info.param.name;
}

struct KeyStroke {
  CursorKey key;
  bool fiveUnits;
};

struct CursorRow {
  const char* name;
  int startX, startY;  // the last pressed point
  std::vector<KeyStroke> keys;
  int endX, endY;
  // Press's return value for the final key only. The loop below overwrites the earlier returns.
  bool lastKeyMoved;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const CursorRow& row, std::ostream* os) { *os << row.name; }

class CursorTransitionTest : public ::testing::TestWithParam<CursorRow> {};

TEST_P(CursorTransitionTest, KeysMoveTheCursor) {
  const CursorRow& row = GetParam();
  GridCursor cursor;
  cursor.StartFrom(static_cast<float>(row.startX), static_cast<float>(row.startY));
  bool moved = false;
  for (const KeyStroke& stroke : row.keys) moved = cursor.Press(stroke.key, stroke.fiveUnits);
  EXPECT_EQ(cursor.X(), row.endX);
  EXPECT_EQ(cursor.Y(), row.endY);
  EXPECT_EQ(moved, row.lastKeyMoved);
  // Any key shows the cursor, even one that leaves it where it was, as in "NoMoveAtTheEdge".
  EXPECT_TRUE(cursor.Shown());
}

constexpr KeyStroke kLeft{CursorKey::Left, false};
constexpr KeyStroke kRight{CursorKey::Right, false};
constexpr KeyStroke kUp{CursorKey::Up, false};
constexpr KeyStroke kDown{CursorKey::Down, false};
constexpr KeyStroke kHome{CursorKey::Home, false};
constexpr KeyStroke kFiveLeft{CursorKey::Left, true};
constexpr KeyStroke kFiveRight{CursorKey::Right, true};
constexpr KeyStroke kFiveUp{CursorKey::Up, true};
constexpr KeyStroke kFiveDown{CursorKey::Down, true};
constexpr KeyStroke kFiveHome{CursorKey::Home, true};

// Five-unit steps are clipped at the edge and still count as a move. From (8, -7), five right and
// five down would reach (13, -12); they stop at (10, -10) and return true. Across the grid, four
// five-unit steps take -10 to 10, and 5 + 1 up takes -10 to -4.
INSTANTIATE_TEST_SUITE_P(
    Keys, CursorTransitionTest,
    ::testing::Values(CursorRow{"RightFromOrigin", 0, 0, {kRight}, 1, 0, true},
                      CursorRow{"LeftFromOrigin", 0, 0, {kLeft}, -1, 0, true},
                      // Grid y grows upwards, unlike pixels.
                      CursorRow{"UpRaisesY", 0, 0, {kUp}, 0, 1, true},
                      CursorRow{"DownLowersY", 0, 0, {kDown}, 0, -1, true},
                      CursorRow{"ShiftMovesFive", 0, 0, {kFiveRight, kFiveUp}, 5, 5, true},
                      CursorRow{"ShiftDownAndLeft", 2, 3, {kFiveDown, kFiveLeft}, -3, -2, true},
                      CursorRow{"StartsFromTheLastPress", 3, -2, {kRight}, 4, -2, true},
                      CursorRow{
                          "FiveStopsAtTheEdge", 8, -7, {kFiveRight, kFiveDown}, 10, -10, true},
                      CursorRow{"NoMoveAtTheEdge", 10, 10, {kUp}, 10, 10, false},
                      CursorRow{"NoMoveAtTheLeftEdge", -10, 0, {kFiveLeft}, -10, 0, false},
                      CursorRow{"BackFromTheEdge", 10, 0, {kRight, kLeft}, 9, 0, true},
                      CursorRow{"HomeReturnsToOrigin", 4, -6, {kHome}, 0, 0, true},
                      CursorRow{"HomeIgnoresShift", -7, 9, {kFiveHome}, 0, 0, true},
                      CursorRow{"HomeAtOriginDoesNotMove", 0, 0, {kHome}, 0, 0, false},
                      CursorRow{"AcrossTheGrid",
                                -10,
                                -10,
                                {kFiveRight, kFiveRight, kFiveRight, kFiveRight, kFiveUp, kUp},
                                10,
                                -4,
                                true}),
    RowName<CursorRow>);

struct StartRow {
  const char* name;
  float x, y;
  int expectedX, expectedY;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

class CursorStartTest : public ::testing::TestWithParam<StartRow> {};

// StartFrom only places the cursor. It stays hidden until a key is pressed.
TEST_P(CursorStartTest, StartsFromTheNearestGridPoint) {
  GridCursor cursor;
  cursor.StartFrom(GetParam().x, GetParam().y);
  EXPECT_EQ(cursor.X(), GetParam().expectedX);
  EXPECT_EQ(cursor.Y(), GetParam().expectedY);
  EXPECT_FALSE(cursor.Shown());
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Rounding goes to the nearest grid point, with ties to even: 2.5 becomes 2 and -3.5 becomes -4.
// Out-of-range and infinite values are clamped to ±10, and NaN falls back to the origin.
INSTANTIATE_TEST_SUITE_P(Points, CursorStartTest,
                         ::testing::Values(StartRow{"GridPoint", 3.0f, -2.0f, 3, -2},
                                           StartRow{"TiesToEven", 2.5f, -3.5f, 2, -4},
                                           // A pointer press can snap beyond the last grid line.
                                           StartRow{"OffTheGridIsKeptOnIt", 11.0f, -40.0f, 10, -10},
                                           StartRow{"NotANumberIsTheOrigin", std::nanf(""),
                                                    std::nanf(""), 0, 0},
                                           StartRow{"Infinities", kInfinity, -kInfinity, 10, -10}),
                         RowName<StartRow>);

// A new cursor is hidden at the origin. Home at the origin does not move it, yet it still shows
// it.
TEST(GridCursorTest, ShownFromTheFirstKeyUntilHidden) {
  GridCursor cursor;
  EXPECT_FALSE(cursor.Shown());
  EXPECT_EQ(cursor.X(), 0);
  EXPECT_EQ(cursor.Y(), 0);
  cursor.Press(CursorKey::Home, false);
  EXPECT_TRUE(cursor.Shown());
  cursor.Hide();
  EXPECT_FALSE(cursor.Shown());
  cursor.StartFrom(4.0f, 4.0f);
  EXPECT_FALSE(cursor.Shown());
}

// The cursor's pixel must snap back to its own grid point, or a key press would press
// somewhere else than the cursor shows.
TEST(GridCursorTest, PixelSnapsBackToTheSameGridPoint) {
  // The sequencer is built with memory labels and fake message boxes only to use TrackCursor,
  // which writes the snapped grid point into state.CursorX and state.CursorY.
  SharedState state;
  FormulaList list;
  MemoryLabel lblNline;
  MemoryLabel lblCood;
  testing::FakeMessageService messages;
  QuietInputHost host(messages);
  ClickSequencer sequencer(state, list, lblNline, lblCood, host, messages);
  GridCursor cursor;
  // All 21 x 21 grid points are checked. ASSERT stops at the first mismatch instead of reporting
  // hundreds.
  for (int x = -kCursorLimit; x <= kCursorLimit; ++x) {
    for (int y = -kCursorLimit; y <= kCursorLimit; ++y) {
      cursor.StartFrom(static_cast<float>(x), static_cast<float>(y));
      sequencer.TrackCursor(cursor.PixelX(), cursor.PixelY());
      ASSERT_EQ(state.CursorX, static_cast<float>(x)) << x << "," << y;
      ASSERT_EQ(state.CursorY, static_cast<float>(y)) << x << "," << y;
    }
  }
  cursor.StartFrom(0.0f, 0.0f);
  // The origin sits at pixel (160, 160).
  EXPECT_EQ(cursor.PixelX(), 160.0f);
  EXPECT_EQ(cursor.PixelY(), 160.0f);
}

}  // namespace
}  // namespace kaznel
