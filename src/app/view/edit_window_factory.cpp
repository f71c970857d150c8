#include "app/view/edit_window_factory.h"

#include <QPainter>
#include <QWidget>

#include "app/widget_window.h"
#include "document/quon_doc.h"

namespace {

// PLACEHOLDER: a plain window that paints the background colour, standing
// in for the OpenGL editing window until it lands on main.
class PlaceholderEditWindow : public QWidget, public DocWindow {
public:
    PlaceholderEditWindow(CQuonDoc& doc, int index) : doc_(doc), index_(index) { setMinimumSize(40, 30); }
    void redraw() override { repaint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const uint32_t bg = doc_.settings.bg_color;
        p.fillRect(rect(), QColor(colourRed(bg), colourGreen(bg), colourBlue(bg)));
        p.drawText(rect(), Qt::AlignCenter,
                   QStringLiteral("editing window %1\n(OpenGL view not built yet)").arg(QChar('A' + index_)));
    }
    void enterEvent(QEnterEvent*) override { doc_.activeWindow = index_; }

private:
    CQuonDoc& doc_;
    int index_;
};

}  // namespace

QWidget* createEditWindow(CQuonDoc& doc, int index)
{
    return new PlaceholderEditWindow(doc, index);
}

void registerEditWindow(WidgetRegistrations& registrations, QWidget* window, int index)
{
    if (auto* docWindow = dynamic_cast<DocWindow*>(window))
        registrations.addWindow(docWindow, viewportRole(index));
    else
        registrations.add(window, viewportRole(index));
}
