// The Grid Setting, Subdivision and camera Setting dialogs: filled from the
// values given, typed values clamped to their ranges, OK storing them.
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "view/ui/numeric_field.h"
#include "view/ui/view_dialogs.h"
#include "widgets/my_edit.h"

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
};

QTEST_MAIN(ViewDialogsGuiTest)
#include "view_dialogs_gui_test.moc"
