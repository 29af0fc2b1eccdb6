/*
 * Pins down the engine's logging, high-resolution file names, 4x4 matrices, render driver choice
 * and linked list. Tests that check messages create a LogCapture before the call, since it gathers
 * lines only while alive. The render driver tests share SDL's hint and the process environment, so
 * their order matters: the one that sets the environment variable comes last. The list tests get
 * fresh nodes from their fixture and check the links in both directions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KEngine.h"
#include "KList.h"
#include "KMatrix4.h"
#include "support/LogCapture.h"

namespace {

TEST(KEngineLog, LongMessageIsCutAt2047Characters) {
  LogCapture log;
  std::string text(3000, 'x');
  // A repeating alphabet instead of one letter, so that a message with shifted or missing
  // characters would differ from the expected prefix.
  for (size_t i = 0; i < text.size(); i++)
    text[i] = (char)('a' + i % 26);
  logMessage("%s", text.c_str());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].size(), 2047u);
  EXPECT_EQ(log.lines[0], text.substr(0, 2047));
}

// Formatting must happen exactly once. If the finished text served as a format again, its %s and
// %d would read arguments that do not exist and %n would write through one.
TEST(KEngineLog, PercentSignsInArgumentsAndResultAreNotReinterpreted) {
  LogCapture log;
  logMessage("%s", "100% sure %s %d %n");
  logMessage("done %d%%", 5);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "100% sure %s %d %n");
  EXPECT_EQ(log.lines[1], "done 5%");
}

TEST(KEngineLog, EnableLogOnlyLogsItsStubNotice) {
  LogCapture log;
  enableLog("verbose.txt", "Munchora5", "1", 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("enableLog"), std::string::npos);
}

TEST(KEngineHiResName, PrefixGoesBeforeTheFilePart) {
  struct Case {
    const char *path;
    const char *expected;
  };
  const Case cases[] = {
      {"a/b/c.png", "a/b/ipad3res_c.png"},
      {"a\\b.png", "a\\ipad3res_b.png"},
      {"c.png", "ipad3res_c.png"},
      {"a/", "a/ipad3res_"},
      {"", "ipad3res_"},
      {"x\\y/z.jpg", "x\\y/ipad3res_z.jpg"}, // last separator wins whichever kind
      {"x/y\\z.jpg", "x/y\\ipad3res_z.jpg"},
  };
  for (const Case &c : cases) {
    char out[64];
    // Filled with a visible character so that a missing terminator shows up in the comparison.
    memset(out, '#', sizeof(out));
    makeHiResFileName(out, c.path);
    EXPECT_STREQ(out, c.expected) << "path " << c.path;
  }
}

TEST(KEngineHiResName, OverlongFilePartStaysInsideTheWorkBuffer) {
  std::string path = "dir/" + std::string(1500, 'f');
  // The name can grow by the nine characters of the prefix plus a terminator, which the 16 spare
  // bytes cover.
  std::vector<char> out(path.size() + 16, '#');
  makeHiResFileName(out.data(), path.c_str());
  std::string result(out.data());
  EXPECT_EQ(result.compare(0, 13, "dir/ipad3res_"), 0);
  // The uncut result would be 4 + 9 + 1500 = 1513 characters, just under this bound of 1514, so a
  // shortened file part passes too.
  EXPECT_LT(result.size(), path.size() + 10);
}

TEST(KEngineMatrix, RotationZQuarterTurn) {
  KMatrix4 m;
  m.setRotationZ(3.14159265358979f / 2.0f);
  // The cosine of a float near pi/2 is tiny but not zero, so it needs an absolute tolerance;
  // EXPECT_FLOAT_EQ allows only a few units in the last place.
  EXPECT_NEAR(m.m[0], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.m[1], 1.0f);
  EXPECT_FLOAT_EQ(m.m[4], -1.0f);
  EXPECT_NEAR(m.m[5], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.m[10], 1.0f);
  EXPECT_FLOAT_EQ(m.m[15], 1.0f);
  for (int i : {2, 3, 6, 7, 8, 9, 11, 12, 13, 14})
    EXPECT_EQ(m.m[i], 0.0f) << "index " << i;
}

TEST(KEngineMatrix, IdentityIsNeutralOnBothSides) {
  KMatrix4 any;
  // Values run from -3.5 to 19 in steps of 1.5, all exact in float, so the products can be
  // compared without tolerance.
  for (int i = 0; i < 16; i++)
    any.m[i] = (float)(i * 3 - 7) * 0.5f;
  KMatrix4 identity, left, right;
  identity.multiply(left, any);
  any.multiply(right, identity);
  for (int i = 0; i < 16; i++) {
    EXPECT_EQ(left.m[i], any.m[i]) << "index " << i;
    EXPECT_EQ(right.m[i], any.m[i]) << "index " << i;
  }
}

TEST(KEngineMatrix, MultiplyKeepsIndexOrderAndAllowsAliasing) {
  KMatrix4 t, s, ts, st;
  t.setTranslation(1, 2, 3);
  s.setScale(2, 3, 4);
  // result[4i + j] = sum_k a[4i + k] * b[4k + j]: the translation row of a is scaled by b.
  t.multiply(ts, s);
  EXPECT_FLOAT_EQ(ts.m[12], 2.0f);
  EXPECT_FLOAT_EQ(ts.m[13], 6.0f);
  EXPECT_FLOAT_EQ(ts.m[14], 12.0f);
  // With the operands swapped, the last row of s is 0, 0, 0, 1, so the translation comes through
  // unscaled.
  s.multiply(st, t);
  EXPECT_FLOAT_EQ(st.m[12], 1.0f);
  EXPECT_FLOAT_EQ(st.m[13], 2.0f);
  EXPECT_FLOAT_EQ(st.m[14], 3.0f);
  // The result may be one of the operands.
  t.multiply(t, s);
  // Writing into an operand while still reading it would spoil later elements; equality with ts
  // rules that out.
  for (int i = 0; i < 16; i++)
    EXPECT_EQ(t.m[i], ts.m[i]) << "index " << i;
}

TEST(KEngineMatrix, TranslationAndScaleLayout) {
  KMatrix4 m;
  m.setScale(2, 3, 4);
  m.setTranslation(5, 6, 7); // starts again from the identity
  EXPECT_EQ(m.m[0], 1.0f);
  EXPECT_EQ(m.m[12], 5.0f);
  EXPECT_EQ(m.m[13], 6.0f);
  EXPECT_EQ(m.m[14], 7.0f);
  // Replaces the whole matrix as well: the 5 in element 12 is back to 0 below.
  m.setScale(2, 3, 4);
  EXPECT_EQ(m.m[0], 2.0f);
  EXPECT_EQ(m.m[5], 3.0f);
  EXPECT_EQ(m.m[10], 4.0f);
  EXPECT_EQ(m.m[15], 1.0f);
  EXPECT_EQ(m.m[12], 0.0f);
}

TEST(KEngineRenderDriver, KindsSetTheHint) {
  const char *expected[] = {"opengl", "direct3d", "metal"};
  for (int kind = 0; kind < 3; kind++) {
    setRenderDriver(kind);
    const char *hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, expected[kind]);
  }
  // Relies on the loop above ending with "metal": an unknown kind must leave the last hint in
  // place.
  for (int kind : {-1, 3, 99}) {
    setRenderDriver(kind);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_DRIVER), "metal") << "kind " << kind;
  }
}

TEST(KEngineRenderDriver, RefusedHintIsLogged) {
  // An environment setting outranks the hint, so SDL refuses it.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  LogCapture log;
  setRenderDriver(2);
  // An unknown kind logs nothing, so the single line expected below comes from kind 2.
  setRenderDriver(7);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "render_driver metal not supported");
}

// The list links live in the base class, inside the node itself, so adding a node stores its
// address and one node cannot sit in two lists at once.
struct Node : KObjectListable {
  int id;
  explicit Node(int i) : id(i) {}
};

class KEngineListTest : public ::testing::Test {
protected:
  // Declared before the list and therefore destroyed after it, so the list's pointers stay valid
  // for its whole life.
  Node a{1}, b{2}, c{3};
  KList<Node> list;
  void SetUp() override {
    list.addToTail(&a);
    list.addToTail(&b);
    list.addToTail(&c);
  }
  std::vector<int> forward() {
    std::vector<int> ids;
    for (Node *n = list.getHead(); n; n = KList<Node>::next(n))
      ids.push_back(n->id);
    return ids;
  }
  // Follows m_prev directly, since a broken back link would go unseen in a forward walk.
  std::vector<int> backward() {
    std::vector<int> ids;
    for (Node *n = list.getTail(); n; n = static_cast<Node *>(n->m_prev))
      ids.push_back(n->id);
    return ids;
  }
};

TEST_F(KEngineListTest, RemovingTheMiddleRelinksItsNeighbours) {
  list.remove(&b);
  EXPECT_EQ(list.getCount(), 2);
  EXPECT_EQ(forward(), (std::vector<int>{1, 3}));
  EXPECT_EQ(backward(), (std::vector<int>{3, 1}));
  // A removed node must not keep pointing at its old neighbours.
  EXPECT_EQ(b.m_next, nullptr);
  EXPECT_EQ(b.m_prev, nullptr);
}

TEST_F(KEngineListTest, RemovingHeadAndTailMovesThem) {
  list.remove(&a);
  EXPECT_EQ(list.getHead(), &b);
  EXPECT_EQ(b.m_prev, nullptr);
  list.remove(&c);
  EXPECT_EQ(list.getTail(), &b);
  EXPECT_EQ(b.m_next, nullptr);
  EXPECT_EQ(list.getCount(), 1);
  list.remove(&b);
  EXPECT_EQ(list.getHead(), nullptr);
  EXPECT_EQ(list.getTail(), nullptr);
  EXPECT_EQ(list.getCount(), 0);
}

// Re-adds a node that was just removed: 1, 3 becomes 2, 1, 3.
TEST_F(KEngineListTest, AddToHeadAfterRemovalsKeepsBothDirections) {
  list.remove(&b);
  list.addToHead(&b);
  EXPECT_EQ(forward(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(backward(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(list.getCount(), 3);
}

} // namespace
