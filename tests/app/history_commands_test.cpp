// Undo and Redo through the command router: a routed command is one step
// named by its menu text, the items read "Undo NAME" / "Redo NAME", and
// they are disabled when there is nothing to walk to.
#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_router.h"
#include "app/support/scripted_ui.h"
#include "document/quon_doc.h"
#include "support/cage_builder.h"

namespace {

class HistoryCommandsTest : public ::testing::Test {
protected:
    CQuonDoc doc{DocumentMode::Batch};
    ScriptedUi ui;  // Cut and Paste report through it
    CommandContext context;
    CommandRouter router{context};
    CSpatchObj* box = nullptr;

    void SetUp() override
    {
        context.doc = &doc;
        context.ui = &ui;
        doc.onNewDocument();
        box = &cage::addBoxObject(doc);
        box->current = 1;
        box->vertexAt(0)->selected = 1;
        doc.history.reset(doc);
    }
};

TEST_F(HistoryCommandsTest, ARoutedCommandIsOneStepNamedByItsMenuText)
{
    EXPECT_FALSE(router.query(CmdEditUndo).enabled);
    EXPECT_FALSE(router.query(CmdEditRedo).enabled);
    ASSERT_TRUE(router.dispatch(CmdEditCopy));  // changes nothing in the scene
    EXPECT_FALSE(router.query(CmdEditUndo).enabled);

    const size_t vertices = box->vertices.size();
    ASSERT_TRUE(router.dispatch(CmdEditCut));
    ASSERT_LT(box->vertices.size(), vertices);
    EXPECT_EQ(router.query(CmdEditUndo).text, "&Undo Cut");

    ASSERT_TRUE(router.dispatch(CmdEditUndo));
    EXPECT_EQ(box->vertices.size(), vertices);
    EXPECT_FALSE(router.query(CmdEditUndo).enabled);
    EXPECT_EQ(router.query(CmdEditRedo).text, "&Redo Cut");
    // Undo and Redo are no steps of their own.
    ASSERT_TRUE(router.dispatch(CmdEditRedo));
    EXPECT_LT(box->vertices.size(), vertices);
    EXPECT_EQ(doc.history.undoCount(), 1u);

    ASSERT_TRUE(router.dispatch(CmdFileNew));
    EXPECT_FALSE(router.query(CmdEditUndo).enabled);
    EXPECT_FALSE(router.query(CmdEditRedo).enabled);
}

TEST_F(HistoryCommandsTest, TheMenuItemsShowTheStepNames)
{
    QWidget owner;
    CommandActions actions(router, &owner);
    EXPECT_EQ(actions.action(CmdEditUndo)->text(), "&Undo");
    ASSERT_TRUE(actions.trigger(CmdEditCut));
    EXPECT_EQ(actions.action(CmdEditUndo)->text(), "&Undo Cut");
    EXPECT_TRUE(actions.action(CmdEditUndo)->isEnabled());
    ASSERT_TRUE(actions.trigger(CmdEditUndo));
    EXPECT_EQ(actions.action(CmdEditUndo)->text(), "&Undo");
    EXPECT_FALSE(actions.action(CmdEditUndo)->isEnabled());
    EXPECT_EQ(actions.action(CmdEditRedo)->text(), "&Redo Cut");
}

TEST_F(HistoryCommandsTest, StepNamesReadInTitleCase)
{
    // The key commands' menu texts are lower case; their steps read as the others do.
    const struct {
        const char* name;
        const char* undoText;
    } cases[] = {
        {"delete select point", "&Undo Delete Select Point"},
        {"Translate", "&Undo Translate"},
        {"Set look_at X", "&Undo Set Look_at X"},
    };
    for (const auto& c : cases) {
        doc.history.beginStep(c.name);
        box->vertexAt(0)->x += 1.0f;
        ASSERT_TRUE(doc.history.endStep(doc)) << c.name;
        EXPECT_EQ(router.query(CmdEditUndo).text, c.undoText);
        EXPECT_EQ(doc.history.undoName(), c.name);  // the history keeps the name as given
    }
}

}  // namespace
