/*
 * Sizes itself to the span between its end points, at least the line width in each direction, and
 * fills that whole area with the window text colour.
 */
#include "toolkit/Rule.h"

#include <QPainter>

namespace toolkit {

Rule::Rule(QPoint from, QPoint to, int width, QWidget *parent)
    : QWidget(parent)
    , m_width(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QRect span = QRect(from, to).normalized();
    setGeometry(span.x(), span.y(), qMax(span.width(), width), qMax(span.height(), width));
}

void Rule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

} // namespace toolkit
