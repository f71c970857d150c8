/*
 * Draws a row of tabs and reports the one the user picks. relayout measures the texts and has
 * layoutTabStrip write each tab's place into tabs_; painting, hit testing and the size hint all
 * read it from there, so a change of texts, mode or width has to pass through relayout.
 */
#include "app/frame/tab_strip.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "widgets/ui_font.h"

// textWidths needs an entry for each tab. Mode 1 fits tabs to their texts: with margin 10 and
// widths 30 and 40, the tabs get x 10, width 50 and x 70, width 60. Other modes share the strip
// equally.
void layoutTabStrip(std::vector<TabStripTab>& tabs, const std::vector<int>& textWidths, int mode, int leftMargin,
                    int stripWidth)
{
    const int n = int(tabs.size());
    if (n == 0)
        return;
    if (mode == 1) {
        int x = leftMargin;
        for (int i = 0; i < n; ++i) {
            tabs[size_t(i)].x = x;
            tabs[size_t(i)].width = textWidths[size_t(i)] + 20;
            x += tabs[size_t(i)].width + 10;
        }
        return;
    }
    // The margin is kept at both ends, and a strip narrower than that gives width 0, not a
    // negative one. Division drops the remainder: 325 wide with margin 10 and 3 tabs gives 101
    // each, leaving 2 pixels over.
    const int share = std::max(0, stripWidth - 2 * leftMargin) / n;
    for (int i = 0; i < n; ++i) {
        tabs[size_t(i)].x = leftMargin + i * share;
        tabs[size_t(i)].width = share;
    }
}

// The right edge is exclusive, so touching tabs never both match. The gaps of mode 1 give -1.
int tabStripHit(const std::vector<TabStripTab>& tabs, int x)
{
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (x >= tabs[i].x && x < tabs[i].x + tabs[i].width)
            return int(i);
    }
    return -1;
}

CTabStrip::CTabStrip(QWidget* parent) : QWidget(parent)
{
    setFont(uiFont(14));
}

void CTabStrip::setTabs(const QStringList& texts)
{
    texts_ = texts;
    tabs_.assign(size_t(texts.size()), TabStripTab{});
    for (int i = 0; i < texts.size(); ++i)
        tabs_[size_t(i)].text = texts[i];
    relayout();
}

void CTabStrip::setLayoutMode(int mode)
{
    layoutMode_ = mode;
    relayout();
}

// Emits no tabSelected, unlike a click.
void CTabStrip::setSelectedIndex(int index)
{
    selected_ = index;
    update();
}

void CTabStrip::relayout()
{
    QFontMetrics metrics(font());
    std::vector<int> widths;
    for (const QString& t : texts_)
        widths.push_back(metrics.horizontalAdvance(t));
    layoutTabStrip(tabs_, widths, layoutMode_, leftMargin_, width());
    updateGeometry();
    update();
}

QSize CTabStrip::sizeHint() const
{
    int right = leftMargin_;
    for (const TabStripTab& t : tabs_)
        right = std::max(right, t.x + t.width);
    return QSize(right + leftMargin_, QFontMetrics(font()).height() + 8);
}

void CTabStrip::resizeEvent(QResizeEvent*)
{
    relayout();
}

void CTabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int base = height() - 1;
    const int top = 1;
    const QPalette pal = palette();
    p.setPen(pal.color(QPalette::WindowText));
    p.drawLine(0, base, width(), base);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const TabStripTab& t = tabs_[i];
        const bool selected = int(i) == selected_;
        // The sides bend in from the base line to the top edge.
        QPainterPath outline;
        // The outline reaches 8 pixels past the tab on both sides, so neighbours overlap and the
        // later one is painted on top.
        const qreal l = t.x, r = t.x + t.width, slope = 8;
        outline.moveTo(l - slope, base);
        outline.cubicTo(l - slope / 2, base, l - slope / 2, top, l + slope / 2, top);
        outline.lineTo(r - slope / 2, top);
        outline.cubicTo(r + slope / 2, top, r + slope / 2, base, r + slope, base);
        if (selected) {
            p.fillPath(outline, pal.color(QPalette::Highlight));
            p.setPen(pal.color(QPalette::WindowText));
            p.drawPath(outline);
            // Open towards the base line.
            p.setPen(QPen(pal.color(QPalette::Highlight), 1));
            p.drawLine(QPointF(l - slope + 1, base), QPointF(r + slope - 1, base));
        } else {
            outline.closeSubpath();
            p.fillPath(outline, pal.color(QPalette::Button));
            p.setPen(pal.color(QPalette::WindowText));
            p.drawPath(outline);
        }
        p.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::WindowText));
        p.drawText(QRect(t.x + 10, top + 3, t.width, height() - top - 3), Qt::AlignLeft | Qt::AlignTop, t.text);
    }
}

void CTabStrip::mousePressEvent(QMouseEvent* event)
{
    pressedTab_ = tabStripHit(tabs_, int(event->position().x()));
}

void CTabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    const int hit = tabStripHit(tabs_, int(event->position().x()));
    const int pressed = pressedTab_;
    pressedTab_ = -1;
    // Releasing on another tab or outside cancels the click, and the tab already selected is not
    // reported again.
    if (hit < 0 || hit != pressed || hit == selected_)
        return;
    // Set before the signal, so that receivers already see the new selection.
    selected_ = hit;
    update();
    emit tabSelected(hit);
}
