/*
 * Describes the menus as flat lists of lines and turns such lists into Qt menus. Each line has a
 * depth, a title for a submenu or none, and a command id; the order of the lines and their depths
 * alone make up the tree. mainMenuLayout() feeds buildMenuBar() and paneMenuLayout() feeds
 * buildMenu(), and both leave the nesting to the recursive fillMenu(). Entries come from the
 * shared CommandActions, so a command listed in several menus is looked up by the same id in each.
 */
#include "app/frame/menu_layout.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/commands/command_actions.h"
#include "app/commands/command_ids.h"

// The Window items, shown in the main menu and again in the editing
// windows' menus so that they stay reachable without a menu bar.
#define WINDOW_ITEMS(d)                                                                                           \
    {d, nullptr, CmdToolWindow}, {d, nullptr, CmdDialogWindow}, {d, nullptr, CmdStatusWindow},                    \
        {d, nullptr, CmdStatusBar}, {d, nullptr, kSeparator}, {d, nullptr, CmdMenuBar},                           \
    {                                                                                                             \
        d, nullptr, CmdFullScreen                                                                                 \
    }

// The depth is a parameter because the same items serve at two levels: at 1 below the "Camera"
// title of the view menu, and at 0 as the body of the pane header's own menu. The last item has no
// comma after it, so whoever uses the macro adds one.
#define CAMERA_ITEMS(d)                                                                                           \
    {d, nullptr, CmdOrthographic}, {d, nullptr, CmdPerspective}, {d, nullptr, kSeparator},                        \
        {d, nullptr, CmdViewTop}, {d, nullptr, CmdViewFront}, {d, nullptr, CmdViewRight},                         \
        {d, nullptr, kSeparator},                                                                                 \
    {                                                                                                             \
        d, nullptr, CmdCameraSetting                                                                              \
    }

// Used at depth 1 below the "Show" title and at depth 0 in the pane header's menu, like the camera
// items. A line added here appears in both.
#define SHOW_ITEMS(d)                                                                                             \
    {d, nullptr, CmdShowVertex}, {d, nullptr, CmdShowCurve}, {d, nullptr, CmdShowSurface},                        \
        {d, nullptr, kSeparator}, {d, nullptr, CmdShowAxis}, {d, nullptr, CmdShowGrid}, {d, nullptr, CmdGridXY},  \
        {d, nullptr, CmdGridXZ}, {d, nullptr, CmdGridYZ}, {d, nullptr, CmdGridSetting}, {d, nullptr, kSeparator}, \
        {d, nullptr, CmdSetCurveSmoothness}, {d, nullptr, CmdSetSurfaceSmoothness}, {d, nullptr, kSeparator},     \
        {d, nullptr, CmdWindowSizeMax},                                                                           \
    {                                                                                                             \
        d, nullptr, CmdDocument                                                                                   \
    }

const std::vector<MenuLine>& mainMenuLayout()
{
    // A line belongs to the nearest title above it that is one level shallower. "Surface Mesh" has
    // depth 2, so the five formats at depth 3 go into it, and the separator at depth 1 after them
    // is back in "File". Moving a title without its deeper lines would hand those to another menu.
    // The texts are only marked for translation here, in the context "Menu"; fillMenu() translates
    // them with the same context, and the two have to agree.
    static const std::vector<MenuLine> lines = {
        {0, QT_TRANSLATE_NOOP("Menu", "&File"), 0},
        {1, nullptr, CmdFileNew},
        {1, nullptr, CmdFileOpen},
        {1, nullptr, CmdFileSave},
        {1, nullptr, CmdFileSaveAs},
        {1, nullptr, kSeparator},
        {1, QT_TRANSLATE_NOOP("Menu", "&Import"), 0},
        {2, nullptr, CmdImportSpatch},
        {1, QT_TRANSLATE_NOOP("Menu", "&Export"), 0},
        {2, nullptr, CmdExportPov},
        {2, nullptr, CmdExportMegaPov},
        {2, nullptr, CmdExportRib},
        {2, nullptr, CmdExportLightflow},
        {2, nullptr, kSeparator},
        {2, nullptr, CmdExportObj},
        {2, nullptr, CmdExportMqo},
        {2, nullptr, CmdExportPyg},
        {2, nullptr, kSeparator},
        {2, nullptr, CmdExportSpatch},
        {2, nullptr, kSeparator},
        {2, QT_TRANSLATE_NOOP("Menu", "Surface &Mesh"), 0},
        {3, nullptr, CmdExportMeshGlb},
        {3, nullptr, CmdExportMeshStl},
        {3, nullptr, CmdExportMeshPly},
        {3, nullptr, CmdExportMesh3mf},
        {3, nullptr, CmdExportMeshDae},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdFileRecent},
        {1, nullptr, CmdFileRecent2},
        {1, nullptr, CmdFileRecent3},
        {1, nullptr, CmdFileRecent4},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdAppExit},

        {0, QT_TRANSLATE_NOOP("Menu", "&Edit"), 0},
        {1, nullptr, CmdEditUndo},
        {1, nullptr, CmdEditRedo},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdEditCut},
        {1, nullptr, CmdEditCopy},
        {1, nullptr, CmdEditPaste},

        {0, QT_TRANSLATE_NOOP("Menu", "&Select"), 0},
        {1, nullptr, CmdSelectAll},
        {1, nullptr, CmdSelectNone},
        {1, nullptr, CmdSelectInverse},
        {1, nullptr, CmdSelectInvisible},
        {1, nullptr, CmdSelectConnected},
        {1, nullptr, CmdSelectSpline},
        {1, nullptr, CmdSelectCurve},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdHideSelection},
        {1, nullptr, CmdShowAll},

        {0, QT_TRANSLATE_NOOP("Menu", "&Model"), 0},
        {1, QT_TRANSLATE_NOOP("Menu", "&Insert"), 0},
        {2, nullptr, CmdInsertSphere},
        {2, nullptr, CmdInsertCylinder},
        {2, nullptr, CmdInsertCone},
        {2, nullptr, CmdInsertCircle4},
        {2, nullptr, CmdInsertCircle8},
        {2, nullptr, CmdInsertBox},
        {2, nullptr, CmdInsertGrid},
        {2, nullptr, CmdInsertSquare},
        {2, nullptr, CmdInsertStar},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdModelTranslate},
        {1, nullptr, CmdModelRotate},
        {1, nullptr, CmdModelScale},
        {1, nullptr, CmdShiftPosition},
        {1, nullptr, CmdAlignVertices},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdFlipX},
        {1, nullptr, CmdFlipY},
        {1, nullptr, CmdFlipZ},
        {1, nullptr, CmdToggleInvisibility},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdSoftSelection},
        {1, nullptr, CmdSoftSelectionSettings},
        {1, nullptr, CmdSnapToPoints},
        {1, nullptr, kSeparator},
        {1, QT_TRANSLATE_NOOP("Menu", "Mirror &Editing"), 0},
        {2, nullptr, CmdMirrorX},
        {2, nullptr, CmdMirrorY},
        {2, nullptr, CmdMirrorZ},
        {2, nullptr, kSeparator},
        {2, nullptr, CmdSymmetrizePosX},
        {2, nullptr, CmdSymmetrizeNegX},
        {2, nullptr, CmdSymmetrizePosY},
        {2, nullptr, CmdSymmetrizeNegY},
        {2, nullptr, CmdSymmetrizePosZ},
        {2, nullptr, CmdSymmetrizeNegZ},

        {0, QT_TRANSLATE_NOOP("Menu", "&Render"), 0},
        {1, nullptr, CmdRenderSelectPart},
        {1, nullptr, CmdRenderSelectWindow},
        {1, nullptr, CmdRenderSet},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdRendererPov},
        {1, nullptr, CmdRendererMegaPov},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdRenderBmrt},

        {0, QT_TRANSLATE_NOOP("Menu", "&Window"), 0},
        WINDOW_ITEMS(1),
        {1, nullptr, kSeparator},
        {1, nullptr, CmdDocument},
        {1, nullptr, CmdSaveClipboard},
        {1, nullptr, CmdWindowSizeMax},

        {0, QT_TRANSLATE_NOOP("Menu", "&Layout"), 0},
        {1, QT_TRANSLATE_NOOP("Menu", "&Dialog Window"), 0},
        {2, nullptr, CmdLayoutLeft},
        {2, nullptr, CmdLayoutRight},

        {0, QT_TRANSLATE_NOOP("Menu", "&Help"), 0},
        {1, nullptr, CmdHelp},
        {1, nullptr, kSeparator},
        {1, nullptr, CmdAbout},
    };
    // The list is built on the first call and lives until the program ends, so callers may hold on
    // to the reference.
    return lines;
}

const std::vector<MenuLine>& paneMenuLayout(int index)
{
    // This menu gathers the others under titles of its own, so its nesting is the deepest here:
    // "Memo" at depth 1, the four cameras at 2, and their save and load commands at 3.
    static const std::vector<MenuLine> view = {
        {0, QT_TRANSLATE_NOOP("Menu", "&Camera"), 0},
        CAMERA_ITEMS(1),
        {1, nullptr, kSeparator},
        {1, QT_TRANSLATE_NOOP("Menu", "Fit"), 0},
        {2, nullptr, CmdFitSelection},
        {2, nullptr, CmdFitObject},
        {2, nullptr, CmdFitAll},
        {1, QT_TRANSLATE_NOOP("Menu", "Memo"), 0},
        {2, QT_TRANSLATE_NOOP("Menu", "Camera1"), 0},
        {3, nullptr, CmdMemo1Save},
        {3, nullptr, CmdMemo1Load},
        {2, QT_TRANSLATE_NOOP("Menu", "Camera2"), 0},
        {3, nullptr, CmdMemo2Save},
        {3, nullptr, CmdMemo2Load},
        {2, QT_TRANSLATE_NOOP("Menu", "Camera3"), 0},
        {3, nullptr, CmdMemo3Save},
        {3, nullptr, CmdMemo3Load},
        {2, QT_TRANSLATE_NOOP("Menu", "Camera4"), 0},
        {3, nullptr, CmdMemo4Save},
        {3, nullptr, CmdMemo4Load},
        {0, QT_TRANSLATE_NOOP("Menu", "&Show"), 0},
        SHOW_ITEMS(1),
        {0, QT_TRANSLATE_NOOP("Menu", "&Light"), 0},
        {1, nullptr, CmdPreviewLight},
        {0, nullptr, kSeparator},
        {0, QT_TRANSLATE_NOOP("Menu", "&Window"), 0},
        WINDOW_ITEMS(1),
    };
    // The pane header's "View" menu; the reference picture belongs to one window.
    static const std::vector<MenuLine> camera = {
        CAMERA_ITEMS(0), {0, nullptr, kSeparator}, {0, nullptr, CmdReferencePicture}};
    // The items start at depth 0 because the menu opens directly on them; only the window commands
    // go one level down, below their title.
    static const std::vector<MenuLine> show = {
        SHOW_ITEMS(0),
        {0, nullptr, kSeparator},
        {0, QT_TRANSLATE_NOOP("Menu", "&Window"), 0},
        WINDOW_ITEMS(1),
    };
    static const std::vector<MenuLine> light = {{0, nullptr, CmdPreviewLight}};
    static const std::vector<MenuLine> objectEtc = {
        {0, nullptr, CmdShowOnlySelected},   {0, nullptr, CmdShowAllObjects},   {0, nullptr, kSeparator},
        {0, nullptr, CmdEditOnlySelected},   {0, nullptr, CmdEditAllObjects},   {0, nullptr, kSeparator},
        {0, nullptr, CmdExportOnlySelected}, {0, nullptr, CmdExportAllObjects}, {0, nullptr, kSeparator},
        {0, nullptr, CmdBlendAllObjects},
    };
    // Returned for an index that has no menu, so the caller gets a valid reference to an empty
    // list and buildMenu() adds no lines.
    static const std::vector<MenuLine> none;
    switch (index) {
    case PaneMenuView: return view;
    case PaneMenuCamera: return camera;
    case PaneMenuShow: return show;
    case PaneMenuLight: return light;
    case PaneMenuObjectEtc: return objectEtc;
    default: return none;
    }
}

const char* paneMenuName(int index)
{
    // Indexed by the same number as paneMenuLayout(), so a new menu needs an entry in both. A name
    // left out at the end of the array would be a null pointer, whereas an index out of range
    // gives an empty string.
    static const char* names[PaneMenuCount] = {"glView", "glMenu_view", "glMenu_show", "glMenu_shade", "obj_etc"};
    return index >= 0 && index < PaneMenuCount ? names[index] : "";
}

// Adds lines[i..] of depth `depth` to `menu`; returns the first line not taken.
static size_t fillMenu(QMenu* menu, const std::vector<MenuLine>& lines, size_t i, int depth,
                       CommandActions& actions)
{
    while (i < lines.size() && lines[i].depth >= depth) {
        const MenuLine& line = lines[i];
        // A title skipped here takes its own lines with it, as they are deeper still.
        if (line.depth > depth) {  // malformed: skip lines deeper than their parent
            ++i;
            continue;
        }
        // The title is tested before the id, so the id of a titled line is never used and the 0 in
        // the tables is only a filler.
        if (line.title) {
            QMenu* sub = menu->addMenu(QCoreApplication::translate("Menu", line.title));
            // The call returns the first line that is not part of the submenu, and this level
            // carries on from there. Several levels can end on one line: after "Surface Mesh" the
            // separator at depth 1 closes both that menu and "Export".
            i = fillMenu(sub, lines, i + 1, depth + 1, actions);
            continue;
        }
        // A line whose id has no action adds nothing, and the lines after it are still taken.
        if (line.id == kSeparator)
            menu->addSeparator();
        else if (QAction* action = actions.action(line.id))
            menu->addAction(action);
        ++i;
    }
    return i;
}

void buildMenu(QMenu* menu, const std::vector<MenuLine>& lines, CommandActions& actions)
{
    // Starts at depth 0, so commands at that depth become direct entries of the menu.
    // buildMenuBar() differs here: it accepts only titles at depth 0.
    fillMenu(menu, lines, 0, 0, actions);
    // Called once the menu is filled, and for the top menu only; the submenus are not passed on.
    actions.watchMenu(menu);
}

void buildMenuBar(QMenuBar* bar, const std::vector<MenuLine>& lines, CommandActions& actions)
{
    size_t i = 0;
    while (i < lines.size()) {
        const MenuLine& top = lines[i];
        // The bar itself holds nothing but menus. A command or separator at depth 0 is passed
        // over, as is any deeper line that has no title above it.
        if (top.depth != 0 || !top.title) {
            ++i;
            continue;
        }
        QMenu* menu = bar->addMenu(QCoreApplication::translate("Menu", top.title));
        // The lines of a top menu start right after its title, at depth 1. For "File" at index 0
        // the call runs from 1 through 32 and returns 33, the "Edit" title, which the next pass
        // picks up.
        i = fillMenu(menu, lines, i + 1, 1, actions);
        actions.watchMenu(menu);
    }
}
