// The Select menu commands: what each does to the current object, when it
// is enabled, and which editing windows are redrawn how.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cage_builder.h"
#include "tools/edit_tools_fixture.h"
#include "tools/selection_commands.h"

namespace {

// One flag per vertex in list order, "1" for set.
template <typename Flag>
std::string flags(const CSpatchObj& o, Flag PatchVertex::*flag)
{
    // The template lets one helper read any of the vertex flags, whatever integer type the member
    // has.
    std::string s;
    for (const auto& v : o.vertices)
        s += (*v).*flag ? '1' : '0';
    return s;
}

// Sets the flags of the first bits.size() vertices and leaves later ones as they are. The string
// must not be longer than the vertex list, since the index is not checked.
template <typename Flag>
void setFlags(CSpatchObj& o, Flag PatchVertex::*flag, const std::string& bits)
{
    for (size_t i = 0; i < bits.size(); ++i)
        (*o.vertices[i]).*flag = bits[i] == '1' ? 1 : 0;
}

// Supplies two-square objects and a readable form of the redraw counts. A test sets flags from
// strings, runs a command on the document, then compares the flags, the redraws of the four
// windows and the messages. The command's return value goes with these: true where it changed
// something, false where nothing was touched.
class SelectionCommandsTest : public tooltest::EditToolsTest {
protected:
    // Two separate squares: vertices 0-3 and 4-7.
    CSpatchObj& addTwoSquares(const char* name)
    {
        CSpatchObj& o = cage::addObject(doc, name, 1, 2, 3);
        cage::buildSquare(o, 0, 0, 0, 1);
        // No curve joins this square to the first, so a selection growing along curves has to stop
        // between them.
        cage::buildSquare(o, 5, 0, 0, 1);
        return o;
    }

    // Per window: full repaints, vertex redraws, curve redraws.
    std::vector<std::string> redraws() const
    {
        // The windows keep adding up, so the numbers cover everything since the test began or
        // since the last forgetRedraws().
        std::vector<std::string> r;
        for (const auto& w : windows)
            r.push_back(std::to_string(w->repaints) + "/" + std::to_string(w->vertexRedraws) + "/" +
                        std::to_string(w->curveRedraws));
        return r;
    }
    std::vector<std::string> untouched() const { return {"0/0/0", "0/0/0", "0/0/0", "0/0/0"}; }
};

TEST_F(SelectionCommandsTest, EachCommandChangesTheSelectionAndRedrawsThePointsOfEveryWindow)
{
    // The strings hold one digit per vertex. The invisible column is the opposite of the visible
    // flag: in the Invisible row, points 2 and 6 are invisible, but 6 is hidden as well, so just 2
    // joins the already selected 7.
    struct Case {
        const char* what;
        SelectCommand command;
        const char* selectedBefore;
        const char* hidden;
        const char* invisible;
        const char* selectedAfter;
    };
    const Case cases[] = {
        {"All leaves hidden points out", SelectCommand::All, "10000000", "00000100", "00000000", "11111011"},
        {"None", SelectCommand::None, "10001000", "00000000", "00000000", "00000000"},
        {"Inverse leaves hidden points out", SelectCommand::Inverse, "10000000", "00000100", "00000000",
         "01111011"},
        {"Invisible adds the visible-off points that are not hidden", SelectCommand::Invisible, "00000001",
         "00000010", "00100010", "00100001"},
        {"Connected grows over the first square only", SelectCommand::Connected, "01000000", "00000000",
         "00000000", "11110000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.objects.clear();
        // Each row expects exactly one redraw of the points per window, so the counts of the row
        // before have to go.
        forgetRedraws();
        CSpatchObj& o = addTwoSquares("o");
        o.current = 1;
        setFlags(o, &PatchVertex::selected, c.selectedBefore);
        setFlags(o, &PatchVertex::hidden, c.hidden);
        // All points are made visible first, then those marked in the table are switched off.
        setFlags(o, &PatchVertex::visible, "11111111");
        for (size_t i = 0; i < 8; ++i)
            if (c.invisible[i] == '1')
                o.vertices[i]->visible = 0;

        EXPECT_TRUE(runSelectCommand(doc, c.command, messages));
        EXPECT_EQ(flags(o, &PatchVertex::selected), c.selectedAfter);
        // Selecting must not hide or reveal a point.
        EXPECT_EQ(flags(o, &PatchVertex::hidden), c.hidden);
        // One redraw of the points in each window, with no full repaint and no redraw of the
        // curves.
        EXPECT_EQ(redraws(), (std::vector<std::string>{"0/1/0", "0/1/0", "0/1/0", "0/1/0"}));
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SelectionCommandsTest, ACommandWithNothingToActOnChangesAndRedrawsNothing)
{
    struct Case {
        const char* what;
        SelectCommand command;
        const char* selected;  // null: an object without vertices
    };
    // These rows either already have the state the command would produce, or give it no points to
    // work on.
    const Case cases[] = {
        {"All on an all-selected object", SelectCommand::All, "11111111"},
        {"None without a selection", SelectCommand::None, "00000000"},
        {"Connected without a selection", SelectCommand::Connected, "00000000"},
        {"Hide Selection without a selection", SelectCommand::HideSelection, "00000000"},
        {"Inverse on an empty object", SelectCommand::Inverse, nullptr},
        {"Invisible on an empty object", SelectCommand::Invisible, nullptr},
        {"All on an empty object", SelectCommand::All, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.objects.clear();
        CSpatchObj& o = c.selected ? addTwoSquares("o") : cage::addObject(doc, "empty", 1, 2, 3);
        o.current = 1;
        if (c.selected)
            setFlags(o, &PatchVertex::selected, c.selected);

        EXPECT_FALSE(runSelectCommand(doc, c.command, messages));
        if (c.selected) {
            EXPECT_EQ(flags(o, &PatchVertex::selected), c.selected);
            EXPECT_EQ(flags(o, &PatchVertex::hidden), "00000000");
        }
        // The counts are not cleared between rows, so a stray redraw in one row also fails those
        // after it.
        EXPECT_EQ(redraws(), untouched());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SelectionCommandsTest, WithoutACurrentObjectTheCommandsSaySoAndChangeNothing)
{
    // The object exists and has a selected point, but its current flag is not set, and that alone
    // must stop the commands.
    CSpatchObj& o = addTwoSquares("not current");
    setFlags(o, &PatchVertex::selected, "10000000");
    // Show All is left out because it works without a current object, as a later test shows.
    for (SelectCommand command :
         {SelectCommand::All, SelectCommand::None, SelectCommand::Inverse, SelectCommand::Invisible,
          SelectCommand::Connected, SelectCommand::HideSelection}) {
        SCOPED_TRACE(int(command));
        // Emptied each time round, so that the count of one below applies to the command just run.
        messages.shown.clear();
        EXPECT_FALSE(runSelectCommand(doc, command, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        // The first of the pair is the text, which says that no object is selected; the second is
        // the caption, which reads "error".
        EXPECT_EQ(messages.shown[0].first, "オブジェクトが選択されていません");
        EXPECT_EQ(messages.shown[0].second, "エラー");
    }
    EXPECT_EQ(flags(o, &PatchVertex::selected), "10000000");
    EXPECT_EQ(flags(o, &PatchVertex::hidden), "00000000");
    EXPECT_EQ(redraws(), untouched());
}

TEST_F(SelectionCommandsTest, HideSelectionRepaintsOnlyTheWindowsThatShowPoints)
{
    CSpatchObj& o = addTwoSquares("o");
    o.current = 1;
    setFlags(o, &PatchVertex::selected, "01000100");
    // Window B shows no points, so hiding some changes nothing in it and it must be left alone.
    doc.settings.showVertices[1] = 0;  // window B shows curves only
    doc.settings.showCurves[1] = 1;

    EXPECT_TRUE(runSelectCommand(doc, SelectCommand::HideSelection, messages));
    EXPECT_EQ(flags(o, &PatchVertex::hidden), "01000100");
    // Hiding also takes the points out of the selection, so later commands do not act on points
    // nobody can see.
    EXPECT_EQ(flags(o, &PatchVertex::selected), "00000000");
    // The windows showing points get a full repaint, not the lighter redraw of the points that the
    // selecting commands use.
    EXPECT_EQ(redraws(), (std::vector<std::string>{"1/0/0", "0/0/0", "1/0/0", "1/0/0"}));
}

TEST_F(SelectionCommandsTest, ShowAllRevealsTheHiddenPointsOfEveryObject)
{
    CSpatchObj& first = addTwoSquares("first");
    CSpatchObj& second = addTwoSquares("second");
    // Just the second object is current, while both have hidden points: the command must reach
    // beyond the current one.
    second.current = 1;
    setFlags(first, &PatchVertex::hidden, "11000000");
    setFlags(first, &PatchVertex::selected, "00100000");
    setFlags(second, &PatchVertex::hidden, "00000001");
    // A: surfaces; B: points and curves; C: points only; D: nothing.
    doc.settings.showSurfaces[0] = 1;
    doc.settings.showVertices[2] = 1;
    doc.settings.showCurves[2] = 0;
    doc.settings.showVertices[3] = 0;
    doc.settings.showCurves[3] = 0;

    EXPECT_TRUE(runSelectCommand(doc, SelectCommand::ShowAll, messages));
    EXPECT_EQ(flags(first, &PatchVertex::hidden), "00000000");
    EXPECT_EQ(flags(second, &PatchVertex::hidden), "00000000");
    EXPECT_EQ(flags(first, &PatchVertex::selected), "00100000");  // revealed, not selected
    // A full repaint where surfaces are shown, points and curves redrawn separately in B, points
    // alone in C, and nothing in D, which shows neither.
    EXPECT_EQ(redraws(), (std::vector<std::string>{"1/0/0", "0/1/1", "0/1/0", "0/0/0"}));
    // Points first, then curves (Toggle Invisibility has them the other way round).
    EXPECT_EQ(windows[1]->redrawLog,
              (std::vector<FakeViewportWindow::Redraw>{FakeViewportWindow::Redraw::Vertices,
                                                       FakeViewportWindow::Redraw::Curves}));

    // It needs no current object.
    second.current = 0;
    // Hides one point again, so that the second run has something to reveal.
    second.vertices[0]->hidden = 1;
    EXPECT_TRUE(runSelectCommand(doc, SelectCommand::ShowAll, messages));
    EXPECT_EQ(second.vertices[0]->hidden, 0);
    EXPECT_TRUE(messages.shown.empty());
}

// With no objects there is nothing to reveal, and unlike the commands that need a current object
// this one reports no error.
TEST_F(SelectionCommandsTest, ShowAllOnAnEmptySceneDoesNothing)
{
    EXPECT_FALSE(runSelectCommand(doc, SelectCommand::ShowAll, messages));
    EXPECT_EQ(redraws(), untouched());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SelectionCommandsTest, EnableRulesFollowTheCurrentObject)
{
    // Fixes which digit of the strings below belongs to which command; changing the order means
    // rewriting every expected string.
    const SelectCommand order[] = {
        SelectCommand::All,       SelectCommand::None,          SelectCommand::Inverse, SelectCommand::Invisible,
        SelectCommand::Connected, SelectCommand::HideSelection, SelectCommand::ShowAll};
    // Asks anew on each call, so the same lambda follows the document as the scene is built up
    // step by step.
    auto states = [&] {
        std::string s;
        for (SelectCommand c : order)
            s += selectCommandEnabled(doc, c) ? '1' : '0';
        return s;
    };
    // All, None, Inverse, Invisible, Connected, Hide Selection, Show All
    EXPECT_EQ(states(), "0000000") << "empty scene";
    CSpatchObj& empty = cage::addObject(doc, "empty", 1, 2, 3);
    // Show All needs just an object in the scene, even when none of its points is hidden.
    EXPECT_EQ(states(), "0000001") << "an object, none current";
    empty.current = 1;
    // All is enabled by a current object alone, although running it on one without points changes
    // nothing.
    EXPECT_EQ(states(), "1000001") << "current object without points";
    // Taken back so that the object added next is the only current one.
    empty.current = 0;
    CSpatchObj& o = addTwoSquares("o");
    o.current = 1;
    // Having points enables Inverse, the third digit; None, Connected and Hide Selection wait for
    // a selected one.
    EXPECT_EQ(states(), "1010001") << "points, none selected";
    o.vertices[3]->visible = 0;
    // A single point with its visible flag off is enough to enable Invisible, the fourth digit.
    EXPECT_EQ(states(), "1011001") << "an invisible point";
    o.selectVertex(o.vertices[0].get(), 1);
    // The selected point adds None, Connected and Hide Selection, so now all seven are enabled.
    EXPECT_EQ(states(), "1111111") << "a selected point";
}

}  // namespace
