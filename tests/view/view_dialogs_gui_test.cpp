// The Grid Setting, Subdivision and camera Setting dialogs: filled from the
// values given, typed values clamped to their ranges, OK storing them; the
// camera dialog's collapsible headers and ids.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include "view/ui/numeric_field.h"
#include "view/ui/view_dialogs.h"
#include "widgets/control_id.h"
#include "widgets/my_edit.h"
#include "widgets/quon_group.h"

class ViewDialogsGuiTest : public QObject {
    Q_OBJECT

    // Replaces the field's text by typing, then leaves the field: the edit
    // takes a typed value when it loses the focus. (Xvfb runs no window
    // manager, so the focus change is sent by hand.)
    static void type(QDialog&, NumericField* field, const QString& text)
    {
        field->edit()->selectAll();
        QTest::keyClicks(field->edit(), text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field->edit(), &out);
    }

    static bool showAndWait(QDialog& dialog)
    {
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }

private slots:
    void gridSettingRoundTripAndClamps()
    {
        GridSettingValues in;
        in.spacing = 0.5f;
        in.count = 7;
        in.lockZ = 1;
        GridSettingDialog dialog(in);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid Setting"));
        QVERIFY(showAndWait(dialog));
        QCOMPARE(dialog.values().spacing, 0.5f);
        QCOMPARE(dialog.values().count, 7);
        QCOMPARE(dialog.values().lockZ, 1);
        QCOMPARE(dialog.values().changeAllWindows, 1);

        type(dialog, dialog.numField, QStringLiteral("5000"));
        dialog.lockX->setChecked(true);
        dialog.accept();
        QCOMPARE(dialog.values().count, 1000);
        QCOMPARE(dialog.values().lockX, 1);
    }

    void subdivisionClampsToOneToTwenty()
    {
        SubdivisionDialog dialog(4);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Subdivision"));
        QVERIFY(showAndWait(dialog));
        QCOMPARE(dialog.value(), 4);
        type(dialog, dialog.field, QStringLiteral("25"));
        dialog.accept();
        QCOMPARE(dialog.value(), 20);
    }

    void cameraSettingKeepsTypedValues()
    {
        CameraSettingValues in;
        in.location = {1, 2, 3};
        in.look_at = {4, 5, 6};
        in.angle = 40;
        CameraSettingDialog dialog(in);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Setting"));
        QVERIFY(showAndWait(dialog));
        QCOMPARE(dialog.values().location.y, 2.0f);
        QCOMPARE(dialog.values().look_at.z, 6.0f);
        type(dialog, dialog.location[0], QStringLiteral("-7.5"));
        type(dialog, dialog.angle, QStringLiteral("300"));
        dialog.accept();
        QCOMPARE(dialog.values().location.x, -7.5f);
        QCOMPARE(dialog.values().angle, kCameraAngleMax);
    }

    // Its groups are collapsible headers (no framed boxes), and its edits
    // carry their ids.
    void cameraSettingHasCollapsibleHeadersAndItsIds()
    {
        CameraSettingDialog dialog(CameraSettingValues{});
        QVERIFY(showAndWait(dialog));
        QCOMPARE(controlId(&dialog), 152);
        QVERIFY(dialog.findChildren<QGroupBox*>().isEmpty());
        QStringList captions;
        const QList<CQuonGroup*> headers = dialog.findChildren<CQuonGroup*>();
        for (CQuonGroup* g : headers)
            captions << g->caption();
        QCOMPARE(captions, (QStringList{"Location", "Look_at", "Angle"}));
        const struct {
            NumericField* field;
            int id;
        } fields[] = {{dialog.location[0], 1785}, {dialog.location[1], 1790}, {dialog.location[2], 1791},
                      {dialog.lookAt[0], 1792},   {dialog.lookAt[1], 1793},   {dialog.lookAt[2], 1794},
                      {dialog.angle, 1796}};
        for (const auto& f : fields)
            QCOMPARE(findControl(&dialog, f.id), static_cast<QWidget*>(f.field->edit()));

        // Folding "Location" hides its rows, moves the rest up and shrinks the dialog.
        const int lookAtTop = dialog.lookAt[0]->y(), height = dialog.height();
        headers[0]->toggle();
        QVERIFY(dialog.location[0]->isHidden());
        QVERIFY(dialog.lookAt[0]->y() < lookAtTop);
        QVERIFY(dialog.height() < height);
        headers[0]->toggle();
        QCOMPARE(dialog.lookAt[0]->y(), lookAtTop);
    }
};

QTEST_MAIN(ViewDialogsGuiTest)
#include "view_dialogs_gui_test.moc"
