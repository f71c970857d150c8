// The toolbar sets and the button faces drawn from the command table.
#include "app/frame/toolbar_sets.h"

#include <cstring>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "app/commands/command_ids.h"
#include "app/commands/command_table.h"
#include "widgets/ui_font.h"

const std::vector<ToolbarSet>& toolbarSets()
{
    static const std::vector<ToolbarSet> sets = {
        {128, "Main",
         {CmdFileNew, CmdFileOpen, CmdFileSave, kToolbarSeparator, CmdEditCut, CmdEditCopy, CmdEditPaste,
          kToolbarSeparator, CmdAbout}},
        {131, "Camera",
         {CmdModeLocationX, CmdModeLocationY, CmdModeLocationZ, CmdModeLookAtX, CmdModeLookAtY,
          CmdModeLookAtZ, CmdModeSetAngle, CmdModeZoom, CmdModePan, CmdModeRotate1, CmdModeRotate2}},
        {184, "Patch",
         {CmdToolTranslate, CmdToolScale, CmdToolRotate, CmdToolSelectVertex, CmdToolSelectRope,
          CmdToolAddPoint, CmdToolUnused, CmdToolSetWeight, CmdToolNoise, kToolbarSeparator, CmdLathe,
          CmdExtrude, CmdClone, kToolbarSeparator, CmdDeleteSelectVertex, CmdSelectCurve,
          CmdDeleteSelectCurve, CmdPeak, CmdRound, kToolbarSeparator, CmdAxisLockX, CmdAxisLockY,
          CmdAxisLockZ}},
        {196, "Render",
         {CmdRenderUnused1, kToolbarSeparator, CmdRenderSelectPart, CmdRenderSelectWindow, CmdRenderSet,
          kToolbarSeparator, CmdRendererPov, CmdRendererMegaPov, kToolbarSeparator, CmdRenderBmrt,
          CmdRenderUnused2, kToolbarSeparator, CmdRenderLightflow, CmdRenderUnused3}},
    };
    return sets;
}

const ToolbarSet* findToolbarSet(int id)
{
    for (const ToolbarSet& set : toolbarSets()) {
        if (set.id == id)
            return &set;
    }
    return nullptr;
}

namespace {

// The style images an entry's icon can name as "stock:NAME".
const struct {
    const char* name;
    QStyle::StandardPixmap pixmap;
} kStockIcons[] = {
    {"stock:new", QStyle::SP_FileIcon},
    {"stock:open", QStyle::SP_DialogOpenButton},
    {"stock:save", QStyle::SP_DialogSaveButton},
    {"stock:about", QStyle::SP_MessageBoxQuestion},
};

QIcon iconByName(const char* name)
{
    for (const auto& stock : kStockIcons) {
        if (std::strcmp(stock.name, name) == 0)
            return QApplication::style()->standardIcon(stock.pixmap);
    }
    return QIcon(QString::fromUtf8(name));
}

// A framed 16 x 15 face with the command's label; a single symbol (the
// clipboard glyphs) is drawn a size larger than the two-letter labels.
QIcon labelFace(const QString& label)
{
    const bool symbol = label.size() == 1 && label.at(0).unicode() > 0x7F;
    QPixmap face(16, 15);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(uiFont(symbol ? 10 : 9));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(0, 0, 15, 14);
    p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, label);
    p.end();
    return QIcon(face);
}

}  // namespace

QIcon commandIcon(int id)
{
    const CommandEntry* entry = findCommand(id);
    if (!entry)
        return labelFace(QStringLiteral("?"));
    if (*entry->icon) {
        QIcon image = iconByName(entry->icon);
        if (!image.isNull())
            return image;
    }
    return labelFace(QString::fromUtf8(*entry->label ? entry->label : "?"));
}
