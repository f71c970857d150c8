// ProgressDialog: ProgressReport on a window-modal QProgressDialog that
// appears only when the task runs for more than half a second.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>

#include "app/ui/ui_services.h"

class ProgressDialog : public ProgressReport {
public:
    static constexpr int kShowAfterMs = 500;

    ProgressDialog(QWidget* parent, const QString& label);
    ~ProgressDialog() override;

    bool update(double share) override;
    void setLabel(const QString& label) override;

private:
    static constexpr int kSteps = 1000;
    static constexpr int kRepaintMs = 40;  // events are let in this often
    static constexpr int kMinimumWidth = 420;

    QProgressDialog dialog_;
    QElapsedTimer started_;
    QElapsedTimer sinceEvents_;
    bool arrowCursor_ = false;
};
