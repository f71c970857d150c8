// The command table, its routing and the accelerator keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>
#include <map>
#include <set>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"
#include "app/commands/command_router.h"
#include "app/commands/command_table.h"
#include "app/frame/menu_layout.h"
#include "app/frame/toolbar_sets.h"
#include "document/quon_doc.h"

namespace {

TEST(CommandTable, EveryIdHasOneEntry)
{
    std::set<int> seen;
    // insert().second is false when the id is already in the set, so a table holding 5, 7, 5 fails
    // at the second 5. The loop goes on afterwards and reports further duplicates in the same run.
    for (const CommandEntry& entry : commandTable())
        EXPECT_TRUE(seen.insert(entry.id).second) << "id " << entry.id << " twice";
}

TEST(CommandTable, MenusAndToolbarSetsNameOnlyKnownCommands)
{
    // Looks up a line only when it has no title and is not a separator; a line with a title is
    // passed over whatever its id. EXPECT lets the loop go on, so one run lists the unknown ids of
    // a menu together with the menu's name.
    auto check = [](const std::vector<MenuLine>& lines, const char* where) {
        for (const MenuLine& line : lines) {
            if (!line.title && line.id != kSeparator) {
                EXPECT_NE(findCommand(line.id), nullptr) << where << ": " << line.id;
            }
        }
    };
    check(mainMenuLayout(), "menu 128");
    for (int i = 0; i < PaneMenuCount; ++i)
        check(paneMenuLayout(i), paneMenuName(i));
    for (const ToolbarSet& set : toolbarSets()) {
        for (int id : set.buttons) {
            // The separator value stands between buttons in the same list as the command ids, so
            // it is skipped before the lookup.
            if (id == kToolbarSeparator)
                continue;
            const CommandEntry* entry = findCommand(id);
            ASSERT_NE(entry, nullptr) << "toolbar set " << set.id << ": " << id;
        }
    }
    // ASSERT and not EXPECT: the next two lines read elements 0 and 3, which would be out of
    // bounds with fewer than four sets.
    ASSERT_EQ(toolbarSets().size(), 4u);
    EXPECT_EQ(toolbarSets()[0].id, 128);
    EXPECT_EQ(toolbarSets()[3].id, 196);
}

// Pixels that are not transparent.
int drawnPixels(const QImage& image)
{
    int n = 0;
    // Each comparison adds 1 when the alpha is above 0, so a faint edge pixel counts as much as a
    // solid one. A null image has no rows and gives 0.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0;
    return n;
}

// Every button of the four sets has its own drawing, at 16 and at 32
// pixels; only the buttons that nobody handles share the blank one.
TEST(ToolbarSets, EveryButtonShowsItsOwnDrawingAt16And32Pixels)
{
    for (const ToolbarSet& set : toolbarSets()) {
        // The map starts empty for each set: two sets may show the same picture, but two buttons
        // of one set may not.
        std::map<QByteArray, int> seen;  // image bytes at 16 pixels -> command
        for (int id : set.buttons) {
            if (id == kToolbarSeparator)
                continue;
            SCOPED_TRACE(testing::Message() << "toolbar set " << set.id << ", command " << id);
            const QIcon icon = commandIcon(id);
            ASSERT_FALSE(icon.isNull()) << commandIconPath(id).toStdString();
            for (int size : {16, 32}) {
                // QIcon::pixmap may return a smaller pixmap than asked for when the icon has no
                // larger image, so the exact size is asserted before the pixels are counted.
                const QImage image = icon.pixmap(size, size).toImage();
                ASSERT_EQ(image.size(), QSize(size, size));
                EXPECT_GT(drawnPixels(image), size) << size << " pixels";  // at least a line across
            }
            // Both sides of a comparison need one pixel format, or equal pictures could have
            // different bytes. With 4 bytes a pixel, a row of 16 takes 64 bytes without padding,
            // and the whole image 1024.
            const QImage small = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            const QByteArray bytes(reinterpret_cast<const char*>(small.constBits()), int(small.sizeInBytes()));
            // The lookup is used unchecked here, so each button id needs a table entry;
            // MenusAndToolbarSetsNameOnlyKnownCommands is the test that reports a missing one.
            const bool unhandled = findCommand(id)->run == nullptr;
            // emplace keeps the entry that is already there, so on a repeat `it` names the first
            // command with this picture. The repeat passes only if neither of the two commands has
            // a handler.
            auto [it, fresh] = seen.emplace(bytes, id);
            if (!fresh && !(unhandled && findCommand(it->second)->run == nullptr))
                ADD_FAILURE() << "same image as command " << it->second;
            // The tool tip the button shows.
            EXPECT_TRUE(*findCommand(id)->tip || unhandled);
        }
    }
}

// The five buttons that do nothing are disabled because nobody handles them.
TEST(CommandTable, DeadButtonsHaveNoHandler)
{
    for (int id :
         {int(CmdToolUnused), int(CmdRenderUnused1), int(CmdRenderUnused2), int(CmdRenderLightflow),
          int(CmdRenderUnused3), int(CmdInsertStar), int(CmdRenderSet), int(CmdFitObject), int(CmdFitAll)}) {
        // ASSERT ends the test on a missing entry, since the next line dereferences the same
        // lookup.
        ASSERT_NE(findCommand(id), nullptr) << id;
        EXPECT_EQ(findCommand(id)->run, nullptr) << id;
    }
}

TEST(CommandRouter, CommandsOfAbsentTargetsAreDisabled)
{
    // The context points at doc, and the router is built from the context. Declaring doc first
    // makes it the last of the three to be destroyed.
    CQuonDoc doc(DocumentMode::Batch);
    CommandContext context;
    context.doc = &doc;
    CommandRouter router(context);

    // No view and no frame yet: their commands are not handled.
    EXPECT_EQ(router.route(CmdInsertBox), nullptr);
    EXPECT_EQ(router.route(CmdToolWindow), nullptr);
    EXPECT_FALSE(router.query(CmdToolWindow).enabled);
    EXPECT_FALSE(router.dispatch(CmdToolWindow));
    // Document and application commands are.
    EXPECT_TRUE(router.query(CmdImportSpatch).enabled);
    EXPECT_TRUE(router.query(CmdFileNew).enabled);
    // Handled but disabled by its rule: not run.
    EXPECT_FALSE(router.query(CmdExportPov).enabled);
    // The same rule has to hold in both calls: query reports the command as disabled, and dispatch
    // returns false for it instead of running it.
    EXPECT_FALSE(router.dispatch(CmdExportPov));
    // Unknown ids are disabled.
    EXPECT_FALSE(router.query(12345).enabled);
}

TEST(CommandRouter, NewEmptiesTheScene)
{
    CQuonDoc doc(DocumentMode::Batch);
    // The document is first brought to its new state, then given an object and a moved camera, so
    // that the command has something to clear.
    doc.onNewDocument();
    doc.newObject();
    doc.viewCameras[0].location = Vector3(1, 2, 3);
    CommandContext context;
    context.doc = &doc;
    CommandRouter router(context);
    EXPECT_TRUE(router.dispatch(CmdFileNew));
    EXPECT_TRUE(doc.objects.empty());
    // y was set to 2 above, so 10 shows that the camera was reset along with the objects.
    EXPECT_EQ(doc.viewCameras[0].location.y, 10.0f);
}

// A batch document behind a router and one action per command.
class CommandActionsTest : public ::testing::Test {
protected:
    // The order of these members matters, as they are built from top to bottom: context takes the
    // address of doc, router takes context, and actions takes router and owner.
    CQuonDoc doc{DocumentMode::Batch};
    CommandContext context = contextOf(doc);
    CommandRouter router{context};
    QWidget owner;
    CommandActions actions{router, &owner};

    // Static, because it runs while the fixture is still being built; it uses nothing but the
    // document passed in.
    static CommandContext contextOf(CQuonDoc& d)
    {
        CommandContext c;
        c.doc = &d;
        return c;
    }
};

// The accelerator table of the main frame, key by key.
TEST_F(CommandActionsTest, AcceleratorKeysRunTheirCommands)
{
    // Maps key to command and not the reverse, since one command may have two keys, such as Return
    // and Enter or Ctrl+C and Ctrl+Ins.
    const std::map<QString, int> keys = {
        {"A", CmdKeyAddPoint},
        {"Ctrl+A", CmdKeyRightAngle},
        {"C", CmdKeySelectConnected},
        {"G", CmdKeySelect},
        {"R", CmdKeyRotate},
        {"S", CmdKeyScale},
        {"T", CmdKeyTranslate},
        {"Ctrl+R", CmdKeyRightRotate1},
        {"Ctrl+T", CmdKeyRightPan},
        {"Ctrl+Z", CmdKeyRightZoom},
        {"Return", CmdKeyUnselectAll},
        {"Enter", CmdKeyUnselectAll},
        {"Tab", CmdKeySelectCurve},
        {"Del", CmdKeyDeletePoint},
        {"X", CmdKeyAxisX},
        {"Y", CmdKeyAxisY},
        {"Z", CmdKeyAxisZ},
        {"O", CmdSoftSelection},
        {"F1", CmdKeyTop},
        {"F2", CmdKeyFront},
        {"F3", CmdKeyRight},
        {"F4", CmdKeyPerspective},
        {"Ctrl+N", CmdFileNew},
        {"Ctrl+O", CmdFileOpen},
        {"Ctrl+S", CmdFileSave},
        {"Ctrl+C", CmdEditCopy},
        {"Ctrl+Ins", CmdEditCopy},
        {"Ctrl+X", CmdEditCut},
        {"Shift+Del", CmdEditCut},
        {"Ctrl+V", CmdEditPaste},
        {"Shift+Ins", CmdEditPaste},
        {"Ctrl+U", CmdEditUndo},
        {"Alt+Backspace", CmdEditUndo},
        {"Ctrl+Shift+U", CmdEditRedo},
        {"Ctrl+Y", CmdEditRedo},
    };
    // Collects the shortcuts of all actions so that the comparison works both ways: the size check
    // finds keys that are bound but not listed, and the loop after it finds keys that are listed
    // but not bound.
    std::map<QString, int> bound;
    for (const CommandEntry& entry : commandTable())
        for (const QKeySequence& key : actions.action(entry.id)->shortcuts()) {
            const QString text = key.toString(QKeySequence::PortableText);
            // Counted before the assignment below, which would insert the key itself.
            EXPECT_EQ(bound.count(text), 0u) << text.toStdString() << " bound twice";
            bound[text] = entry.id;
        }
    EXPECT_EQ(bound.size(), keys.size());
    for (const auto& [key, id] : keys) {
        // A listed key is parsed and written out again, so both sides use Qt's own spelling of it.
        const QString text = QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::PortableText);
        // Must come before bound[text], which would insert a missing key with command 0 and so
        // hide that it was absent.
        ASSERT_EQ(bound.count(text), 1u) << key.toStdString();
        EXPECT_EQ(bound[text], id) << key.toStdString();
    }
}

// A toolbar button's tool tip is its short name; the status bar shows the
// longer prompt.
TEST_F(CommandActionsTest, ToolbarButtonsShowTheirNamesAsToolTips)
{
    // The first three commands have a prompt that differs from the name; the other five show one
    // text in both places.
    const struct {
        int id;
        const char* toolTip;
        const char* statusTip;
    } cases[] = {
        {CmdFileNew, "New", "Create a new document"},
        {CmdFileOpen, "Open", "Open an existing document"},
        {CmdEditCut, "Cut", "Cut the selection"},
        {CmdAbout, "Version", "Version"},
        {CmdModeLocationX, "Set location X", "Set location X"},
        {CmdToolSelectRope, "Select with rope(freehand)", "Select with rope(freehand)"},
        {CmdAxisLockZ, "Z on/off", "Z on/off"},
        {CmdRenderSelectWindow, "Rendering Select Window", "Rendering Select Window"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(actions.action(c.id)->toolTip().toStdString(), c.toolTip) << c.id;
        EXPECT_EQ(actions.action(c.id)->statusTip().toStdString(), c.statusTip) << c.id;
    }
}

TEST_F(CommandActionsTest, DisabledActionsDoNotRun)
{
    doc.settings.defaultRenderer = 1;
    // The renderer choice is a frame command: no frame, no check and no action.
    actions.refresh();
    // The context built by contextOf holds a document and no frame, so after the refresh a command
    // that needs the frame has to appear disabled.
    EXPECT_FALSE(actions.action(CmdRendererPov)->isEnabled());
    // Triggering a disabled action does nothing.
    EXPECT_FALSE(actions.trigger(CmdRendererMegaPov));
    // Still the value set at the start: the refused trigger changed no setting.
    EXPECT_EQ(doc.settings.defaultRenderer, 1);
}

}  // namespace
