// CLetterButton: the framed window letter "A".."D" at the left of a pane header.
#pragma once

#include <QWidget>

class CLetterButton : public QWidget {
    Q_OBJECT
public:
    explicit CLetterButton(int windowIndex, QWidget* parent = nullptr);
    QString letter() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int windowIndex;
};
