// CColorButton: a button that shows a packed colour (red + 256 green +
// 65536 blue) and opens the colour chooser when clicked.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class CColorButton : public QWidget {
    Q_OBJECT
public:
    // Asks the user for a colour starting at `initial`; empty when cancelled.
    using Chooser = std::function<std::optional<int>(int initial, QWidget* parent)>;

    explicit CColorButton(QWidget* parent = nullptr);

    void SetColor(int c);
    int GetColor() const { return colour; }
    // The platform chooser unless replaced (tests, scripted use).
    void setChooser(Chooser c) { chooser = std::move(c); }
    // What a click does: choose, and on OK take the colour and notify.
    void chooseColour();

    static QColor toQColor(int packed);
    static int fromQColor(const QColor& c);

signals:
    // After a colour was chosen.
    void notified(int controlId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int colour = 0xFFFFFF;
    bool pressed = false;
    Chooser chooser;
};
