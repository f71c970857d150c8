// The Light page (dialog 183, role 32): every field of the current light in
// collapsible groups. Edits commit when they lose the focus, check boxes and
// radio buttons when clicked; each commit goes through commitLightField,
// then the page shows what followed (the radius-falloff order, the enabling
// rules) and redraws the windows that show lights.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "app/panels/grouped_page.h"
#include "document/doc_window.h"
#include "scene/light_fields.h"

class CColorButton;
class CQuonDoc;
class QButtonGroup;
class QLineEdit;
class QPushButton;

class LightPage : public GroupedPage, public DocWindow {
    Q_OBJECT
public:
    static constexpr int kDialogId = 183;
    static constexpr int kNameEditId = 1060;
    static constexpr int kChangeNameId = 1064;

    LightPage(CQuonDoc& doc, QWidget* parent);

    // Shows the current light's values and enabling (nothing without one).
    void load();
    void redraw() override { load(); }

    // What a control does with a new value, callable as the control would.
    void commit(LightField field, double value);

    // The control of a field (for the kind: the first radio, "point light").
    QWidget* control(LightField field) const { return controls_[size_t(field)]; }
    QWidget* kindRadio(int kind) const;
    QLineEdit* nameEdit() const { return nameEdit_; }
    QPushButton* changeNameButton() const { return changeName_; }

signals:
    // The current light's kind changed (the tree shows it as the item's image).
    void kindChanged();
    // "abc": the panel asks for the new name.
    void changeNameRequested();

private:
    void buildNameAndColour();
    void buildPosition();
    void buildType();
    void buildOptions();
    void buildSpotAndCylinder();
    void buildArea();
    void buildFade();
    void addEditRow(LightField field, const char* label, int labelWidth, int editWidth, bool spinAndMeter);
    void addVectorRow(LightField x, LightField y, LightField z);
    void addCheckRow(LightField field, const char* text);
    void addEdit(LightField field, int x, int width);
    void addCaption(const char* text, int x, int width, LightEnabling rule);
    void connectControls();

    void showValue(const SceneLight& light, LightField field);
    void showEnabling(const SceneLight& light);

    CQuonDoc& doc_;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* changeName_ = nullptr;
    QButtonGroup* kinds_ = nullptr;
    std::array<QWidget*, kLightFieldCount> controls_{};
    // Captions greyed with the controls of their rule.
    std::vector<std::pair<QWidget*, LightEnabling>> captions_;
};
