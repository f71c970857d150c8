// The "Change Name" dialog (dialog 142): one edit preset with the name, OK
// and Cancel. OK is enabled only while the text is a name the rule accepts,
// so it starts disabled (the old name is taken by the object itself).
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

class ChangeNameDialog : public QDialog {
    Q_OBJECT
public:
    using Rule = std::function<bool(const std::string&)>;

    ChangeNameDialog(const std::string& name, Rule acceptable, QWidget* parent = nullptr);

    std::string name() const;
    QLineEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }

private:
    Rule acceptable_;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};
