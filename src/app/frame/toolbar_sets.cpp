// The toolbar sets and the button images named by the command table.
#include "app/frame/toolbar_sets.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"

// The table is built at the first call and lives until the program ends, so references to it and
// pointers from findToolbarSet stay valid. The tab texts are only marked for translation here;
// whoever shows one must look it up in the "Panel" context.
const std::vector<ToolbarSet>& toolbarSets()
{
    static const std::vector<ToolbarSet> sets = {
        {128,
         QT_TRANSLATE_NOOP("Panel", "Main"),
         {CmdFileNew, CmdFileOpen, CmdFileSave, kToolbarSeparator, CmdEditCut, CmdEditCopy, CmdEditPaste,
          kToolbarSeparator, CmdAbout}},
        {131,
         QT_TRANSLATE_NOOP("Panel", "Camera"),
         {CmdModeLocationX, CmdModeLocationY, CmdModeLocationZ, CmdModeLookAtX, CmdModeLookAtY, CmdModeLookAtZ,
          CmdModeSetAngle, CmdModeZoom, CmdModePan, CmdModeRotate1, CmdModeRotate2}},
        {184,
         QT_TRANSLATE_NOOP("Panel", "Patch"),
         {CmdToolTranslate,
          CmdToolScale,
          CmdToolRotate,
          CmdToolSelectVertex,
          CmdToolSelectRope,
          CmdToolAddPoint,
          CmdToolUnused,
          CmdToolSetWeight,
          CmdToolNoise,
          kToolbarSeparator,
          CmdLathe,
          CmdExtrude,
          CmdClone,
          kToolbarSeparator,
          CmdDeleteSelectVertex,
          CmdSelectCurve,
          CmdDeleteSelectCurve,
          CmdPeak,
          CmdRound,
          kToolbarSeparator,
          CmdAxisLockX,
          CmdAxisLockY,
          CmdAxisLockZ,
          kToolbarSeparator,
          CmdMirrorX,
          CmdMirrorY,
          CmdMirrorZ}},
        {196,
         QT_TRANSLATE_NOOP("Panel", "Render"),
         {CmdRenderUnused1, kToolbarSeparator, CmdRenderSelectPart, CmdRenderSelectWindow, CmdRenderSet,
          kToolbarSeparator, CmdRendererPov, CmdRendererMegaPov, kToolbarSeparator, CmdRenderBmrt,
          CmdRenderUnused2, kToolbarSeparator, CmdRenderLightflow, CmdRenderUnused3}},
    };
    return sets;
}

// Searches by set id, not by tab position: 184 gives the "Patch" set, while 2, its index, gives
// null. The result points into the shared table and must not be deleted.
const ToolbarSet* findToolbarSet(int id)
{
    for (const ToolbarSet& set : toolbarSets()) {
        if (set.id == id)
            return &set;
    }
    return nullptr;
}

namespace {

// The sizes each image is drawn at: the toolbar's 16 and twice that, and
// the steps between for fractional screen scales.
constexpr int kIconSizes[] = {16, 24, 32, 48};

}  // namespace

QString commandIconPath(int id)
{
    const CommandEntry* entry = findCommand(id);
    // An unknown command and one with an empty icon name both give an empty path. The name itself
    // is dereferenced, so a table entry must not hold a null pointer there.
    if (!entry || !*entry->icon)
        return {};
    return QStringLiteral(":/icons/%1.svg").arg(QString::fromUtf8(entry->icon));
}

QIcon commandIcon(int id)
{
    // Drawn from the SVG at each size, never scaled from another size, so
    // that the one-pixel lines stay sharp.
    const QString path = commandIconPath(id);
    if (path.isEmpty())
        return {};
    QSvgRenderer drawing(path);
    // A missing or unreadable drawing gives a null icon, the same answer as for a command without
    // an image.
    if (!drawing.isValid())
        return {};
    QIcon icon;
    for (int size : kIconSizes) {
        QPixmap image(size, size);
        // A new pixmap has undefined contents; the fill keeps the parts that the drawing leaves
        // open transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        // The drawing is fitted to the whole square, so an image that is not square would be
        // stretched.
        drawing.render(&p, QRectF(0, 0, size, size));
        // Painting has to end before the pixmap is handed to the icon, which shares its data.
        p.end();
        icon.addPixmap(image);
    }
    return icon;
}
