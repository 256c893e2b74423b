#pragma once
// A straight horizontal or vertical line, one or two pixels wide, drawn in the
// default line colour. It takes no input, so it can lie over labels.

#include <QWidget>

namespace toolkit {

class Rule : public QWidget
{
    Q_OBJECT
public:
    // End points in the parent's pixels.
    Rule(QPoint from, QPoint to, int width, QWidget *parent = nullptr);

    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_width;
};

} // namespace toolkit
