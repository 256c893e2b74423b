#include "window/FormBuilder.h"

#include "window/EmbeddedBitmaps.h"
#include "window/FormDescription.h"

#include "toolkit/Frame.h"
#include "toolkit/ListBox.h"
#include "toolkit/Rule.h"
#include "toolkit/TextBox.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace window {

namespace {

// Point sizes of the design, shown at 96 dots per inch whatever the screen
// says, so that texts keep their place in the fixed layout.
int pointsToPixels(double points) { return int(points * 96.0 / 72.0 + 0.5); }

constexpr double WindowFontPoints = 9.0;
constexpr double MakerFontPoints = 9.75;
constexpr double LargeFontPoints = 15.75;

constexpr int ValueRightMargin = 2; // pixels

const QColor InputBoxBackground(255, 255, 128);
const QColor ResultBackground(0, 255, 255);

// Whether the font database lists the family: by its name, or by its name and
// a foundry ("Name [Foundry]") where several foundries make it.
bool isInstalled(const QStringList &installed, const QString &family)
{
    const QString withFoundry = family + QStringLiteral(" [");
    return std::ranges::any_of(installed, [&](const QString &name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 || name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

// A family list from its first installed family on; the first match wins
// either way. Qt would look for each absent name before it again for every
// size, weight and script, and query the platform's fallbacks for each.
QStringList fromFirstInstalled(QStringList families)
{
    const QStringList installed = QFontDatabase::families();
    while (families.size() > 1 && !isInstalled(installed, families.first()))
        families.removeFirst();
    return families;
}

// The design's Japanese system gothic and stand-ins of the same fixed pitch.
QFont gothicFont(double points)
{
    QFont font;
    font.setFamilies(fromFirstInstalled({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                         QStringLiteral("IPAGothic"), QStringLiteral("monospace")}));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pointsToPixels(points));
    font.setWeight(QFont::Normal);
    return font;
}

QFont makerFont()
{
    QFont font;
    font.setFamilies(fromFirstInstalled({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"),
                                         QStringLiteral("IPAGothic"), QStringLiteral("sans-serif")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pointsToPixels(MakerFontPoints));
    font.setWeight(QFont::Bold);
    return font;
}

QRect pixelRect(const ControlRow &row)
{
    return QRect(twipsToPixels(row.left), twipsToPixels(row.top), twipsToPixels(row.width),
                 twipsToPixels(row.height));
}

// The picture fills its control inside a plain box of this width.
constexpr int ImageFrameWidth = 1; // pixels

QSize imageInside(const ControlRow &row)
{
    return pixelRect(row).size() - QSize(2 * ImageFrameWidth, 2 * ImageFrameWidth);
}

void makeOpaque(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    widget->setBackgroundRole(QPalette::Window);
}

QLabel *makeLabel(const ControlRow &row, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(row.caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    makeOpaque(label);
    switch (row.kind) {
    case ControlKind::ValueLabel: {
        QFont bold = label->font();
        bold.setWeight(QFont::Bold);
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Keeps the last digit clear of a grid line on the label's right edge.
        label->setContentsMargins(0, 0, ValueRightMargin, 0);
        break;
    }
    case ControlKind::ResultLabel: {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ResultBackground);
        label->setPalette(palette);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    default:
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    if (row.font == FontRole::Maker)
        label->setFont(makerFont());
    else if (row.font == FontRole::Large)
        label->setFont(gothicFont(LargeFontPoints));
    return label;
}

QWidget *makeControl(const ControlRow &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    switch (row.kind) {
    case ControlKind::Frame:
        return new toolkit::Frame(caption, parent);
    case ControlKind::TextBox: {
        auto *box = new toolkit::TextBox(parent);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, InputBoxBackground);
        box->setPalette(palette);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setTextMargins(0, 0, 0, 0);
        return box;
    }
    case ControlKind::PlainLabel:
    case ControlKind::ValueLabel:
    case ControlKind::ResultLabel:
        return makeLabel(row, parent);
    case ControlKind::ThinRule:
    case ControlKind::ThickRule: {
        const QPoint from(twipsToPixels(row.left), twipsToPixels(row.top));
        const QPoint to(twipsToPixels(row.width), twipsToPixels(row.height));
        return new toolkit::Rule(from, to, row.kind == ControlKind::ThickRule ? 2 : 1, parent);
    }
    case ControlKind::Image: {
        auto *image = new QLabel(parent);
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->setLineWidth(ImageFrameWidth);
        // Already the size of the control's inside, so never stretched at a paint.
        image->setPixmap(diagramPixmap(imageInside(row), parent->devicePixelRatioF()));
        return image;
    }
    case ControlKind::ListBox:
        return new toolkit::ListBox(parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CheckBox: {
        auto *check = new QCheckBox(caption, parent);
        makeOpaque(check); // covers the panel's border it lies on
        return check;
    }
    }
    return nullptr;
}

bool isRule(ControlKind kind) { return kind == ControlKind::ThinRule || kind == ControlKind::ThickRule; }

bool isLabel(ControlKind kind)
{
    return kind == ControlKind::PlainLabel || kind == ControlKind::ValueLabel
           || kind == ControlKind::ResultLabel || kind == ControlKind::Image;
}

} // namespace

QString controlKey(const char *name, int index)
{
    const QString base = QString::fromUtf8(name);
    return index == NoIndex ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

QSize diagramShownSize()
{
    for (const ControlRow &row : formControls())
        if (row.kind == ControlKind::Image)
            return imageInside(row);
    return {};
}

FormControls buildForm(QWidget *window)
{
    window->setObjectName(QString::fromUtf8(WindowName));
    window->setWindowTitle(QString::fromUtf8(WindowCaption));
    window->setFont(gothicFont(WindowFontPoints));
    window->setFixedSize(twipsToPixels(WindowClientWidth), twipsToPixels(WindowClientHeight));

    FormControls controls;
    for (const ControlRow &row : formControls()) {
        QWidget *parent = row.container ? controls.value(QString::fromUtf8(row.container)) : window;
        Q_ASSERT(parent);
        QWidget *control = makeControl(row, parent);
        const QString key = controlKey(row.name, row.index);
        control->setObjectName(key);
        if (!isRule(row.kind))
            control->setGeometry(pixelRect(row));
        if (row.hidden)
            control->hide();
        controls.insert(key, control);
    }

    // Stacking inside each container: labels at the back, a later label in
    // front of an earlier one (a label's empty lower edge must not cover the
    // top of the caption under it), grid lines over the labels, text boxes in
    // front of both.
    const auto rows = formControls();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (isLabel(row->kind))
            controls.value(controlKey(row->name, row->index))->lower();
    for (const ControlRow &row : formControls()) {
        QWidget *control = controls.value(controlKey(row.name, row.index));
        if (isRule(row.kind))
            control->raise();
    }
    for (const ControlRow &row : formControls())
        if (row.kind == ControlKind::TextBox)
            controls.value(controlKey(row.name, row.index))->raise();

    const auto order = tabOrder();
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(controls.value(QString::fromUtf8(order[i])),
                             controls.value(QString::fromUtf8(order[i + 1])));
    return controls;
}

} // namespace window
