// The small drawn controls keep readable contrast in the default style and
// in a dark desktop theme: a hovered pane-header label, a pressed layout
// button, the arrow of a group header; and every pane-header button says
// what it does.
#include <QApplication>
#include <QEnterEvent>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QStyle>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/panes/layout_button.h"
#include "app/panes/letter_button.h"
#include "app/panes/menu_button.h"
#include "app/panes/pane_header.h"
#include "widgets/quon_group.h"

namespace {

double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours, 1 (same) to 21 (black on white).
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb mostFrequent(const QImage& img, const QRect& area, const std::function<bool(QRgb)>& counted)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (counted(img.pixel(x, y) | 0xFF000000u))
                ++counts[img.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    return best;
}

// Contrast of the pixels drawn in `ink` against what lies right behind
// them: the commonest other colour within the ink's bounding box.
double inkContrast(const QImage& img, QRgb ink)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xFF000000u) == (ink | 0xFF000000u))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return 0;
    return contrast(ink, mostFrequent(img, box, [ink](QRgb c) { return c != (ink | 0xFF000000u); }));
}

// Contrast of the strongest colour within `area` against its commonest one.
double strongestContrast(const QImage& img, const QRect& area)
{
    const QRgb background = mostFrequent(img, area, [](QRgb) { return true; });
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrast(img.pixel(x, y), background));
    return best;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor face(53, 53, 53), text(230, 230, 230);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Dark, QColor(30, 30, 30));
    return p;
}

struct Theme {
    const char* name;
    QPalette palette;
};

std::vector<Theme> themes()
{
    return {{"default", QApplication::style()->standardPalette()}, {"dark", darkPalette()}};
}

// WCAG's least contrast for graphics and large text.
constexpr double kReadable = 3.0;

// A pane header in `theme`, wide enough to show all its buttons.
void setUpHeader(CPaneHeader& header, const Theme& theme)
{
    header.setPalette(theme.palette);
    header.resize(400, 15);
}

// A lit button draws its text in the highlighted-text colour.
void expectHighlightedTextReadable(QWidget& button, const Theme& theme)
{
    const QImage img = button.grab().toImage();
    EXPECT_GE(inkContrast(img, theme.palette.color(QPalette::HighlightedText).rgb()), kReadable) << theme.name;
}

TEST(ReadableLooks, HoveredPaneHeaderLabel)
{
    for (const Theme& theme : themes()) {
        CPaneHeader header(0);
        setUpHeader(header, theme);
        CMenuButton* view = header.menuButton(CPaneHeader::viewMenuId);
        const QPointF at(5, 5);
        QEnterEvent enter(at, at, view->mapToGlobal(at));
        QApplication::sendEvent(view, &enter);
        ASSERT_TRUE(view->isHot());
        expectHighlightedTextReadable(*view, theme);
    }
}

TEST(ReadableLooks, PressedLayoutButton)
{
    for (const Theme& theme : themes()) {
        CPaneHeader header(0);
        setUpHeader(header, theme);
        CLayoutButton* full = header.layoutButton(CPaneHeader::fullId);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), full->mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(full, &press);
        expectHighlightedTextReadable(*full, theme);
    }
}

TEST(ReadableLooks, GroupHeaderArrowInBothStates)
{
    for (const Theme& theme : themes())
        for (const bool collapsed : {false, true}) {
            QWidget page;
            page.resize(240, 100);
            auto* group = new CQuonGroup(QStringLiteral("Option"), &page);
            group->Attach();
            if (collapsed)
                group->toggle();
            group->setPalette(theme.palette);
            const QImage img = group->grab().toImage();
            // The arrow's square, (4, 4)-(h-2, h-2), left of the caption.
            const int h = group->height();
            EXPECT_GE(strongestContrast(img, QRect(QPoint(4, 4), QPoint(h - 2, h - 2))), kReadable)
                << theme.name << (collapsed ? " collapsed" : " expanded");
        }
}

TEST(ReadableLooks, PaneHeaderButtonsHaveToolTips)
{
    CPaneHeader header(1);
    QList<QWidget*> buttons{header.letterButton()};
    for (int id : {CPaneHeader::viewMenuId, CPaneHeader::showMenuId, CPaneHeader::lightMenuId})
        buttons << header.menuButton(id);
    for (int id : {CPaneHeader::tallId, CPaneHeader::wideId, CPaneHeader::fullId})
        buttons << header.layoutButton(id);
    QSet<QString> tips;
    for (QWidget* b : buttons) {
        EXPECT_FALSE(b->toolTip().isEmpty()) << b->metaObject()->className();
        tips.insert(b->toolTip());
    }
    EXPECT_EQ(tips.size(), buttons.size());  // each says its own
    EXPECT_TRUE(header.letterButton()->toolTip().contains(QLatin1Char('B')));
}

}  // namespace
