// The core's UserMessages and RenderReporter shown as message boxes.
#pragma once

#include "app/ui/core_text.h"
#include "app/ui/ui_services.h"
#include "document/user_messages.h"
#include "render/render_launcher.h"

class UiUserMessages : public UserMessages, public RenderReporter {
public:
    UiUserMessages(UiServices& ui, QWidget* parent) : ui_(ui), parent_(parent) {}
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    void showMessage(const std::string& text, const std::string& caption) override
    {
        ui_.message(parent_, coreText(text), coreText(caption), MessageButtons::Ok, MessageIcon::Warning);
    }
    // Render failures carry no caption of their own.
    void showMessage(const std::string& text) override { showMessage(text, kAppTitle); }

private:
    UiServices& ui_;
    QWidget* parent_;
};
