#include "DiagramPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr int PictureWidth = 1033;
constexpr int PictureHeight = 574;

const QColor Ink(0, 0, 0);
const QColor Shadow(96, 96, 96);
const QColor ObjectFill(190, 190, 190);
const QColor Paper(255, 255, 255);

constexpr qreal HeavyLine = 3.0;
constexpr qreal RayLine = 2.0;

const char *const FontFamily = "DejaVu Sans";

QFont textFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(QString::fromLatin1(FontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// ---------------------------------------------------------------------------
// The scene on the left, in metres: x to the right, y away from the viewer, z up.
// The camera sits at the origin and looks at the object, which stands upright
// across the y axis at distance ObjectDistance. The viewer stands behind the
// camera, off to one side and above, and looks level along +y, so that uprights
// stay upright and the object shows as a true rectangle.

constexpr qreal ObjectDistance = 9.0;
constexpr qreal ObjectHalfWidth = 2.2;
constexpr qreal GroundZ = -0.9;
constexpr qreal ObjectTopZ = 2.6;

const QVector3D Eye(3.1, -5.0, 1.45);
constexpr qreal FocalPixels = 560.0;
// Where the viewer's line of sight meets the picture.
const QPointF ScreenCentre(490.0, 118.0);

QPointF project(const QVector3D &point)
{
    const QVector3D relative = point - Eye;
    return { ScreenCentre.x() + FocalPixels * relative.x() / relative.y(),
             ScreenCentre.y() - FocalPixels * relative.z() / relative.y() };
}

// The camera body, a box, and its lens, a cylinder in front of it; distances
// along the camera's axis from its centre.
constexpr qreal BodyHalfWidth = 0.27;
constexpr qreal BodyHalfHeight = 0.22;
constexpr qreal BodyBack = -0.8;
constexpr qreal BodyFront = 0.4;
constexpr qreal LensRadius = 0.17;
constexpr qreal LensFront = 1.1;
const QVector3D ObjectCentre(0.0, ObjectDistance, (GroundZ + ObjectTopZ) / 2);

// The camera's axes, tilted so that the lens aims at the object's centre.
struct CameraFrame {
    QVector3D forward;
    QVector3D side;
    QVector3D up;
    QVector3D at(qreal along, qreal across, qreal high) const
    {
        return forward * along + side * across + up * high;
    }
};

CameraFrame cameraFrame()
{
    CameraFrame frame;
    frame.forward = (ObjectCentre - QVector3D(0, 0, 0)).normalized();
    frame.side = QVector3D::crossProduct(frame.forward, QVector3D(0, 0, 1)).normalized();
    frame.up = QVector3D::crossProduct(frame.side, frame.forward).normalized();
    return frame;
}

QPolygonF convexHull(QPolygonF points)
{
    std::sort(points.begin(), points.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto turn = [](const QPointF &o, const QPointF &a, const QPointF &b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF hull;
    // Lower chain left to right, then upper chain right to left.
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF &p = pass == 0 ? points[i] : points[points.size() - 1 - i];
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.last(), p) <= 0)
                hull.removeLast();
            hull << p;
        }
        hull.removeLast();
    }
    return hull;
}

// The lens barrel. Its glass faces away from the viewer, so what shows is the
// barrel's outline: the hull of its two rims.
void paintLens(QPainter &painter, const CameraFrame &frame)
{
    constexpr int Steps = 48;
    QPolygonF rims;
    for (int i = 0; i < Steps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / Steps;
        const qreal across = LensRadius * std::cos(angle);
        const qreal high = LensRadius * std::sin(angle);
        rims << project(frame.at(BodyFront, across, high)) << project(frame.at(LensFront, across, high));
    }
    painter.setPen(QPen(Ink, HeavyLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(88, 88, 88));
    painter.drawPolygon(convexHull(rims));
}

// The body: a box, of which the faces turned towards the viewer are drawn.
void paintBody(QPainter &painter, const CameraFrame &frame)
{
    auto corner = [&](qreal along, int across, int high) {
        return frame.at(along, across * BodyHalfWidth, high * BodyHalfHeight);
    };
    struct Face {
        std::array<QVector3D, 4> corners;
        QVector3D outward;
        QColor fill;
    };
    const Face faces[] = {
        { { corner(BodyBack, -1, -1), corner(BodyBack, 1, -1), corner(BodyBack, 1, 1), corner(BodyBack, -1, 1) },
          -frame.forward, QColor(150, 150, 150) },
        { { corner(BodyBack, -1, 1), corner(BodyBack, 1, 1), corner(BodyFront, 1, 1), corner(BodyFront, -1, 1) },
          frame.up, QColor(236, 236, 236) },
        { { corner(BodyBack, 1, -1), corner(BodyBack, 1, 1), corner(BodyFront, 1, 1), corner(BodyFront, 1, -1) },
          frame.side, QColor(200, 200, 200) },
        { { corner(BodyBack, -1, -1), corner(BodyBack, -1, 1), corner(BodyFront, -1, 1), corner(BodyFront, -1, -1) },
          -frame.side, QColor(200, 200, 200) },
    };
    painter.setPen(QPen(Ink, HeavyLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Face &face : faces) {
        // A face is seen when its outward normal points towards the viewer.
        if (QVector3D::dotProduct(Eye - face.corners[0], face.outward) <= 0)
            continue;
        QPolygonF outline;
        for (const QVector3D &point : face.corners)
            outline << project(point);
        painter.setBrush(face.fill);
        painter.drawPolygon(outline);
    }
}

// The viewer is behind the camera, so the body hides the root of the lens.
void paintCamera(QPainter &painter)
{
    const CameraFrame frame = cameraFrame();
    paintLens(painter, frame);
    paintBody(painter, frame);
}

// A dimension line between two points with arrowheads at both ends and its
// letter beside the middle, on the side given by labelOffset.
void paintDimension(QPainter &painter, QPointF from, QPointF to, const QString &letter, QPointF labelOffset)
{
    constexpr qreal ArrowLength = 16.0;
    constexpr qreal ArrowHalfWidth = 6.0;
    painter.setPen(QPen(Ink, RayLine, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    const QLineF line(from, to);
    const QPointF unit = (to - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    for (const auto &[tip, inward] : { std::pair { from, unit }, std::pair { to, -unit } }) {
        const QPointF base = tip + inward * ArrowLength;
        painter.drawPolygon(QPolygonF { tip, base + normal * ArrowHalfWidth, base - normal * ArrowHalfWidth });
    }
    painter.setFont(textFont(34, QFont::Bold));
    painter.setPen(Ink);
    const QPointF middle = (from + to) / 2 + labelOffset;
    painter.drawText(QRectF(middle.x() - 30, middle.y() - 30, 60, 60), Qt::AlignCenter, letter);
}

// A thin extension line carrying a dimension away from the edge it measures.
void paintExtension(QPainter &painter, QPointF from, QPointF to)
{
    painter.setPen(QPen(Shadow, 1.5));
    painter.drawLine(from, to);
}

void paintScene(QPainter &painter)
{
    const QVector3D objectCorners[4] = {
        { -ObjectHalfWidth, ObjectDistance, GroundZ },
        { ObjectHalfWidth, ObjectDistance, GroundZ },
        { ObjectHalfWidth, ObjectDistance, ObjectTopZ },
        { -ObjectHalfWidth, ObjectDistance, ObjectTopZ },
    };
    QPolygonF object;
    for (const QVector3D &corner : objectCorners)
        object << project(corner);
    const QPointF footRight = object[1], topRight = object[2], topLeft = object[3];

    painter.setPen(QPen(Ink, HeavyLine, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(ObjectFill);
    painter.drawPolygon(object);

    // W above the top edge, H right of the right edge.
    const QPointF up(0, -26), right(30, 0);
    paintExtension(painter, topLeft + QPointF(0, -6), topLeft + up * 1.35);
    paintExtension(painter, topRight + QPointF(0, -6), topRight + up * 1.35);
    paintDimension(painter, topLeft + up, topRight + up, QStringLiteral("W"), QPointF(0, -24));
    paintExtension(painter, topRight + QPointF(6, 0), topRight + right * 1.3);
    paintExtension(painter, footRight + QPointF(6, 0), footRight + right * 1.3);
    paintDimension(painter, topRight + right, footRight + right, QStringLiteral("H"), QPointF(26, 0));

    // L along the ground, from under the lens to the foot of the object.
    const QPointF groundAtCamera = project({ 0.0, LensFront, GroundZ });
    const QPointF groundAtObject = project({ 0.0, ObjectDistance, GroundZ });
    paintDimension(painter, groundAtCamera, groundAtObject, QStringLiteral("L"), QPointF(-8, 30));

    paintCamera(painter);

    // The field of view: from the lens to the four corners of the object.
    painter.setPen(QPen(Ink, RayLine));
    const QPointF lens = project(cameraFrame().at(LensFront, 0, 0));
    for (const QPointF &corner : object)
        painter.drawLine(lens, corner);
}

// ---------------------------------------------------------------------------
// The legend under the camera, in one pair of tall round brackets.

void paintLegend(QPainter &painter)
{
    constexpr qreal Left = 36.0;
    constexpr qreal Top = 380.0;
    constexpr qreal LineStep = 40.0;
    constexpr qreal TextLeft = Left + 34.0;
    constexpr qreal Right = 480.0;
    const QFont font = textFont(25);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Ink);

    const QString lines[] = {
        QStringLiteral("W: Width of an object (m)"),
        QStringLiteral("H : Height of an object (m)"),
        QStringLiteral("L : Distance to an object (m)"),
        QStringLiteral("f : Focal Length"),
    };
    qreal baseline = Top + 12 + metrics.ascent();
    for (const QString &line : lines) {
        painter.drawText(QPointF(TextLeft, baseline), line);
        baseline += LineStep;
    }
    const qreal lastBaseline = baseline - LineStep;
    painter.drawText(QPointF(TextLeft + metrics.horizontalAdvance(lines[3]) + 1.4 * metrics.height(), lastBaseline),
                     QStringLiteral("(mm)"));

    // The brackets reach from above the first line to below the last.
    const qreal bottom = lastBaseline + metrics.descent() + 10;
    const qreal height = bottom - Top;
    painter.setPen(QPen(Ink, HeavyLine, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath brackets;
    brackets.moveTo(Left + 22, Top);
    brackets.quadTo(Left - 8, Top + height / 2, Left + 22, bottom);
    brackets.moveTo(Right - 22, Top);
    brackets.quadTo(Right + 8, Top + height / 2, Right - 22, bottom);
    painter.drawPath(brackets);
}

// ---------------------------------------------------------------------------
// The formulas on the right: one block per lens type.

struct LensFormulas {
    const char *heading;
    const char *widthNumerator;
    const char *heightNumerator;
};

constexpr LensFormulas Blocks[] = {
    { "For 1/4-type lens", "3.6", "2.7" },
    { "For 1/3-type lens", "4.8", "3.6" },
    { "For 1/2-type lens", "6.4", "4.8" },
};

constexpr qreal FormulasLeft = 556.0;
constexpr qreal FirstBlockTop = 22.0;
constexpr qreal BlockStep = 186.0;

// Draws "name = numerator over f x L" with the fraction bar at barY; returns
// the right end of what it drew.
qreal paintFormula(QPainter &painter, qreal left, qreal barY, const QString &name, const QString &numerator)
{
    const QFont font = textFont(30);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(Ink);

    // The bar lies at the height of the middle of the equals sign.
    const qreal equalsMiddle = -metrics.tightBoundingRect(QStringLiteral("=")).center().y();
    const qreal baseline = barY + equalsMiddle;
    const QString lead = name + QStringLiteral(" = ");
    painter.drawText(QPointF(left, baseline), lead);

    const QString denominator = QStringLiteral("f");
    const qreal barLeft = left + metrics.horizontalAdvance(lead);
    const qreal barWidth = std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator)) + 14;
    painter.drawText(QPointF(barLeft + (barWidth - metrics.horizontalAdvance(numerator)) / 2, barY - 8 - metrics.descent()),
                     numerator);
    painter.drawText(QPointF(barLeft + (barWidth - metrics.horizontalAdvance(denominator)) / 2, barY + 6 + metrics.ascent()),
                     denominator);
    painter.setPen(QPen(Ink, HeavyLine, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(barLeft, barY), QPointF(barLeft + barWidth, barY));

    painter.setPen(Ink);
    const QString tail = QStringLiteral(" x L");
    const qreal tailLeft = barLeft + barWidth;
    painter.drawText(QPointF(tailLeft, baseline), tail);
    return tailLeft + metrics.horizontalAdvance(tail);
}

void paintFormulas(QPainter &painter)
{
    const QFont headingFont = textFont(30, QFont::Bold);
    const QFontMetricsF headingMetrics(headingFont);
    qreal top = FirstBlockTop;
    for (const LensFormulas &block : Blocks) {
        const qreal headingBaseline = top + headingMetrics.ascent();
        const qreal bulletRadius = 9.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink);
        painter.drawEllipse(QPointF(FormulasLeft + bulletRadius, headingBaseline - headingMetrics.xHeight() / 2 - 2),
                            bulletRadius, bulletRadius);
        painter.setFont(headingFont);
        painter.setPen(Ink);
        painter.drawText(QPointF(FormulasLeft + 2 * bulletRadius + 14, headingBaseline),
                         QString::fromLatin1(block.heading));

        const qreal barY = headingBaseline + 78;
        const qreal formulaLeft = FormulasLeft + 30;
        const qreal widthEnd = paintFormula(painter, formulaLeft, barY, QStringLiteral("w"),
                                            QString::fromLatin1(block.widthNumerator));
        paintFormula(painter, widthEnd + 40, barY, QStringLiteral("H"), QString::fromLatin1(block.heightNumerator));
        top += BlockStep;
    }
}

} // namespace

QImage paintDiagramPicture()
{
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    picture.fill(Paper);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintScene(painter);
        paintLegend(painter);
        paintFormulas(painter);
    }
    return picture.convertToFormat(QImage::Format_RGB888);
}
