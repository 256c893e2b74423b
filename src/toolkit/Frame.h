#pragma once
// A frame drawn as the layout was designed: an etched border whose top line
// runs through the middle of the caption, and an interior in the window's own
// colour, so that opaque labels inside do not stand out. The platform style's
// group box puts its border below the caption, through the first row of
// controls placed close under the frame's top.

#include <QGroupBox>

namespace toolkit {

class Frame : public QGroupBox
{
    Q_OBJECT
public:
    explicit Frame(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace toolkit
