// The object panel with many objects: choosing an object, renaming,
// deleting, New and filling the property page, each against a baseline
// measured in the same run: making the whole tree again from the scene
// (what none of those may do), and one frame of 60 Hz for the page filled
// and painted.
//
//   QT_QPA_PLATFORM=offscreen panel_bench [objects]   (default 1000)
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/panels/name_tree.h"
#include "app/panels/object_page.h"
#include "app/panels/object_panel.h"
#include "app/ui/ui_services.h"
#include "app/widget_window.h"
#include "document/object_edits.h"
#include "document/quon_doc.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

// Says Yes to every question; nothing else is asked here.
class YesUi : public UiServices {
public:
    MessageAnswer message(QWidget*, const QString&, const QString&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Yes;
    }
    QString chooseOpenFile(QWidget*, const FileChooserRequest&) override { return {}; }
    QString chooseSaveFile(QWidget*, const FileChooserRequest&) override { return {}; }
    bool askImportSetting(QWidget*, ImportDialogValues&) override { return false; }
    bool askExportSet(QWidget*, bool, ExportSetValues&) override { return false; }
    bool askSurfaceMesh(QWidget*, SurfaceMeshValues&) override { return false; }
    void openWithDesktop(const QString&, std::function<void()>) override {}
    void showHelpPage(QWidget*, const QString&) override {}
    void setWaitCursor(bool) override {}
};

// The panel's host without a frame: no pop-up menus.
class BenchHost : public PanelHost {
public:
    explicit BenchHost(UiServices& ui) : ui_(ui) {}
    UiServices* ui() const override { return &ui_; }
    QMenu* paneMenu(int) const override { return nullptr; }

private:
    UiServices& ui_;
};

// A small cage per object, as an imported layer would have.
void addSquare(CSpatchObj& o, float x)
{
    PatchVertex* v[4] = {o.addVertex(x, 0, 0), o.addVertex(x + 1, 0, 0), o.addVertex(x + 1, 0, 1),
                         o.addVertex(x, 0, 1)};
    for (int i = 0; i < 4; ++i) {
        SplineCurve* c = o.addCurve();
        o.appendKnotOn(c, v[i]);
        o.appendKnotOn(c, v[(i + 1) % 4]);
    }
    o.updateTangents();
}

template <class Step>
double averageMs(int runs, Step step)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        step(i);
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

void row(const char* what, double ms, double baselineMs, const char* baselineName)
{
    std::printf("%-34s %9.4f ms   %6.3f x %s\n", what, ms, ms / baselineMs, baselineName);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;

    CQuonDoc doc(DocumentMode::Batch);
    YesUi ui;
    BenchHost host(ui);
    WidgetRegistrations registrations(doc);
    PanelEnv env{doc, registrations, host};
    ObjectPanel panel(env, nullptr);
    panel.resize(234, 569);
    panel.show();

    for (int i = 0; i < count; ++i) {
        CSpatchObj* o = doc.addNewObject();
        addSquare(*o, float(i));
        panel.objectAdded(*o);
    }
    app.processEvents();
    std::printf("object panel with %d objects\n", count);

    const int runs = 50;
    const double rebuild = averageMs(runs, [&](int) { panel.rebuildTree(); });
    std::printf("%-34s %9.4f ms   (baseline)\n", "whole tree made again", rebuild);

    const double select =
        averageMs(runs, [&](int i) { panel.selectObject(*doc.objects[size_t((i * 7919) % count)]); });
    row("choose an object in the tree", select, rebuild, "whole tree");

    const double create = averageMs(runs, [&](int) { panel.newObject(); });
    row("New (every patch_obj_ name taken)", create, rebuild, "whole tree");

    const double rename = averageMs(runs, [&](int i) {
        CSpatchObj* o = doc.currentObject();
        const QString old = QString::fromStdString(o->name);
        renameObject(doc, *o, "renamed_" + std::to_string(i));
        emit panel.page()->renamed(old, QString::fromStdString(o->name));
    });
    row("rename the current object", rename, rebuild, "whole tree");

    const double erase = averageMs(runs, [&](int) { panel.deleteObject(); });
    row("delete the current object", erase, rebuild, "whole tree");

    // Another object's values each time, painted at once.
    CSpatchObj* pair[2] = {doc.objects[1].get(), doc.objects[2].get()};
    pair[1]->useMotionBlur = 1;
    pair[1]->motionBlurTarget = pair[0];
    const double fill = averageMs(200, [&](int i) {
        makeObjectCurrent(doc, pair[i % 2]);
        panel.page()->fill();
        panel.page()->repaint();
    });
    row("fill and paint the property page", fill, kFrameMs, "one 60 Hz frame");
    return 0;
}
