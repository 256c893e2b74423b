#include "WindowIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int IconSize = 32;
// Painted this many times larger, then reduced, for smooth shading inside.
constexpr int Oversample = 8;

// The housing in icon pixels, before it is tilted: the front (lens) end is an
// ellipse centred at FrontX, the back end a half ellipse centred at BackX.
constexpr qreal FrontX = 7.5;
constexpr qreal BackX = 25.5;
constexpr qreal Radius = 10.0;      // half the housing's height
constexpr qreal EndHalfWidth = 4.6; // the ends, foreshortened
constexpr qreal Tilt = -16.0;       // degrees; the lens end dips

void paintHousing(QPainter &painter)
{
    const QPointF centre(IconSize / 2.0, IconSize / 2.0);
    painter.translate(centre);
    painter.rotate(Tilt);
    painter.translate(-centre);

    const qreal top = centre.y() - Radius;
    const qreal bottom = centre.y() + Radius;
    const QPen outline(QColor(64, 64, 64), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The barrel: from the front end's axis to the back end's rounded rim.
    QPainterPath barrel;
    barrel.moveTo(FrontX, top);
    barrel.lineTo(BackX, top);
    barrel.arcTo(QRectF(BackX - EndHalfWidth, top, 2 * EndHalfWidth, 2 * Radius), 90, -180);
    barrel.lineTo(FrontX, bottom);
    barrel.closeSubpath();

    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0.0, QColor(206, 206, 206));
    shade.setColorAt(0.25, QColor(246, 246, 246));
    shade.setColorAt(0.6, QColor(210, 210, 210));
    shade.setColorAt(1.0, QColor(150, 150, 150));
    painter.setPen(outline);
    painter.setBrush(shade);
    painter.drawPath(barrel);

    // The front face, facing left, darker than the barrel.
    const QRectF face(FrontX - EndHalfWidth, top, 2 * EndHalfWidth, 2 * Radius);
    painter.setBrush(QColor(188, 188, 188));
    painter.drawEllipse(face);

    // The lens ring and the glass inside it.
    const QPointF lens(FrontX - 0.6, centre.y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(32, 32, 32));
    painter.drawEllipse(lens, 3.9, 7.6);
    QRadialGradient glass(lens + QPointF(-0.8, -2.0), 5.0);
    glass.setColorAt(0.0, QColor(120, 140, 170));
    glass.setColorAt(1.0, QColor(16, 24, 40));
    painter.setBrush(glass);
    painter.drawEllipse(lens, 2.4, 5.0);
    painter.setBrush(QColor(235, 240, 250));
    painter.drawEllipse(lens + QPointF(-0.7, -2.4), 0.7, 1.1);
}

} // namespace

QImage paintWindowIcon()
{
    QImage large(IconSize * Oversample, IconSize * Oversample, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    {
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Oversample, Oversample);
        paintHousing(painter);
    }

    // Reduce, then make every pixel opaque or transparent: the icon file's mask
    // has one bit, and the window icon shows the same picture.
    QImage icon = large.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            icon.setPixel(x, y, qAlpha(pixel) < 128 ? qRgba(0, 0, 0, 0)
                                                    : qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255));
        }
    }
    return icon;
}
