/*
 * Paints the etched border with its top edge lowered by half the font height, so the line runs
 * through the caption's middle. It then paints a patch of window colour behind the caption,
 * breaking the line there, and draws the caption text in that patch.
 */
#include "toolkit/Frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace toolkit {

namespace {

constexpr int CaptionIndent = 6; // pixels from the frame's left edge
constexpr int CaptionPadding = 2; // pixels of background either side of the caption

} // namespace

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // With a 14-pixel line height, for example, the border starts at y 7.
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, border, palette(), true, 1, 0);

    if (title().isEmpty())
        return;
    const QRect caption(CaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * CaptionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().brush(QPalette::Window));
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

} // namespace toolkit
