#include "app/frame/toolbar_sets.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "app/commands/command_ids.h"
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

// Button faces without stock images carry a short label.
static const char* buttonLabel(int id)
{
    switch (id) {
    case CmdModeLocationX: return "lx";
    case CmdModeLocationY: return "ly";
    case CmdModeLocationZ: return "lz";
    case CmdModeLookAtX: return "ax";
    case CmdModeLookAtY: return "ay";
    case CmdModeLookAtZ: return "az";
    case CmdModeSetAngle: return "an";
    case CmdModeZoom: return "Zm";
    case CmdModePan: return "Pn";
    case CmdModeRotate1: return "R1";
    case CmdModeRotate2: return "R2";
    case CmdToolTranslate: return "Mv";
    case CmdToolScale: return "Sc";
    case CmdToolRotate: return "Ro";
    case CmdToolSelectVertex: return "Se";
    case CmdToolSelectRope: return "Lo";
    case CmdToolAddPoint: return "+p";
    case CmdToolUnused: return "..";
    case CmdToolSetWeight: return "Wt";
    case CmdToolNoise: return "Nz";
    case CmdLathe: return "La";
    case CmdExtrude: return "Ex";
    case CmdClone: return "Cl";
    case CmdDeleteSelectVertex: return "Dv";
    case CmdSelectCurve: return "Sc";
    case CmdDeleteSelectCurve: return "Dc";
    case CmdPeak: return "Pk";
    case CmdRound: return "Rd";
    case CmdAxisLockX: return "X";
    case CmdAxisLockY: return "Y";
    case CmdAxisLockZ: return "Z";
    case CmdRenderUnused1: return "..";
    case CmdRenderSelectPart: return "[]";
    case CmdRenderSelectWindow: return "[W";
    case CmdRenderSet: return "St";
    case CmdRendererPov: return "Pv";
    case CmdRendererMegaPov: return "Mp";
    case CmdRenderBmrt: return "BM";
    case CmdRenderUnused2: return "..";
    case CmdRenderLightflow: return "Lf";
    case CmdRenderUnused3: return "..";
    default: return "?";
    }
}

QIcon commandIcon(int id)
{
    QStyle* style = QApplication::style();
    switch (id) {
    case CmdFileNew: return style->standardIcon(QStyle::SP_FileIcon);
    case CmdFileOpen: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case CmdFileSave: return style->standardIcon(QStyle::SP_DialogSaveButton);
    case CmdAbout: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    default: break;
    }
    QPixmap face(16, 15);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(uiFont(id == CmdEditCut || id == CmdEditCopy || id == CmdEditPaste ? 10 : 9));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(0, 0, 15, 14);
    QString label;
    if (id == CmdEditCut)
        label = QStringLiteral("✂");
    else if (id == CmdEditCopy)
        label = QStringLiteral("⧉");
    else if (id == CmdEditPaste)
        label = QStringLiteral("▤");
    else
        label = QString::fromLatin1(buttonLabel(id));
    p.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, label);
    p.end();
    return QIcon(face);
}
